#!/usr/bin/env bash
# Installs what the browser build and its tests need on top of tools/setup.sh: Debian's
# emscripten, ninja, the tools to fetch and unpack Debian source packages, Chromium for the
# browser tests, and Debian's node when no node is on the machine. Skips what is present.
set -euo pipefail

PACKAGES=(emscripten ninja-build dpkg-dev tcl chromium xz-utils)
if ! command -v node >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
elif ! command -v npm >/dev/null 2>&1; then
  # A node without npm (Debian's nodejs alone): npm installs the pinned browser driver.
  PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -q
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# ./run.sh --web [--host 0.0.0.0] [--port N]: builds the browser version and serves it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash web/build.sh
exec python3 web/serve.py "$@" "${WEB_BUILD_DIR:-build-web}/site"

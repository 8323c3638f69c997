#!/usr/bin/env bash
# Builds the run-time libraries of the game for WebAssembly (static, one prefix) from Debian's
# source packages, with Debian's emscripten. The prefix lives outside the tree and is reused as
# long as this script, the compiler and the source versions are unchanged.
#
#   tools/web/build-libs.sh            # prints the prefix on its last line
#   MARVESSA_WEB_PREFIX=DIR            # where the prefix goes (default ~/.cache/marvessa-web/<stamp>)
#   JOBS=N                             # parallel jobs (default: the number of cores)
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
JOBS="${JOBS:-$(nproc)}"
CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/marvessa-web"

SOURCES=(zlib libpng1.6 libjpeg-turbo libwebp freetype harfbuzz fribidi sqlite3 libsdl2 libsdl2-image
         libsdl2-ttf libsdl2-mixer)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The deb-src entry that apt-get source needs (the machine's sources list has binaries only).
SRC_LIST=/etc/apt/sources.list.d/marvessa-deb-src.sources
source_version() { apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n1; }
if [ ! -f "$SRC_LIST" ]; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
    'Suites: bookworm bookworm-updates' 'Components: main' \
    'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | $SUDO tee "$SRC_LIST" >/dev/null
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -q
elif [ -z "$(source_version zlib)" ]; then
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -q
fi

# The stamp names what the prefix was built from: a change of any part builds a new prefix.
versions=""
for s in "${SOURCES[@]}"; do
  v="$(source_version "$s")"
  [ -n "$v" ] || { echo "no source package $s" >&2; exit 1; }
  versions+="$s=$v "
done
emver="$(emcc --version 2>/dev/null | sed -n 1p)"
gtestver="$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo none)"
# Raise RECIPE whenever a build recipe below changes (comments do not count).
RECIPE=2
stamp="$( { echo "$versions"; echo "$emver"; echo "gtest=$gtestver"; echo "recipe=$RECIPE"; } | sha256sum | cut -c1-16)"
PREFIX="${MARVESSA_WEB_PREFIX:-$CACHE/prefix-$stamp}"
if [ -f "$PREFIX/.complete" ] && [ "$(cat "$PREFIX/.complete")" = "$stamp" ]; then
  echo "wasm libraries up to date in $PREFIX" >&2
  echo "$PREFIX"
  exit 0
fi

echo "Building the wasm libraries into $PREFIX ($versions)" >&2
rm -rf "$PREFIX"
mkdir -p "$PREFIX/lib" "$PREFIX/include"
WORK="$CACHE/src-$stamp"
rm -rf "$WORK"
mkdir -p "$WORK"
cd "$WORK"
for s in "${SOURCES[@]}"; do
  apt-get source -q "$s" >"$WORK/source-$s.log" 2>&1 || { cat "$WORK/source-$s.log" >&2; exit 1; }
done
srcdir() { find "$WORK" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n1; }

CM=(emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX"
    -DCMAKE_INSTALL_LIBDIR="$PREFIX/lib" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
    -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2")
cmake_build() {  # name source-dir options...
  local name="$1" dir="$2"; shift 2
  echo "== $name" >&2
  "${CM[@]}" -S "$dir" -B "$WORK/build-$name" "$@" >"$WORK/$name.log" 2>&1 \
    && cmake --build "$WORK/build-$name" -j"$JOBS" >>"$WORK/$name.log" 2>&1 \
    && cmake --install "$WORK/build-$name" >>"$WORK/$name.log" 2>&1 \
    || { tail -n 40 "$WORK/$name.log" >&2; echo "building $name failed (log: $WORK/$name.log)" >&2; exit 1; }
}

# zlib: its CMake file needs a file Debian drops, so its own configure.
b_zlib() {
echo "== zlib" >&2
( cd "$(srcdir zlib)" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$PREFIX" \
    && emmake make -j"$JOBS" libz.a && emmake make install ) >"$WORK/zlib.log" 2>&1 \
  || { tail -n 40 "$WORK/zlib.log" >&2; exit 1; }
}

b_png() {
cmake_build libpng "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$PREFIX"
}
b_jpeg() {
cmake_build jpeg "$(srcdir libjpeg-turbo)" -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DENABLE_SHARED=OFF \
  -DENABLE_STATIC=ON -DSIZE_T=4 -DUNSIGNED_LONG=4
}
b_webp() {
cmake_build webp "$(srcdir libwebp)" -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF \
  -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
  -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF \
  -DWEBP_USE_THREAD=OFF
}
b_freetype() {
cmake_build freetype "$(srcdir freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$PREFIX"
}

# HarfBuzz shapes every run of text (SDL2_ttf is built with it, as Debian's is): the library
# alone, on FreeType, without GLib, ICU or the subsetter.
b_harfbuzz() {
cmake_build harfbuzz "$(srcdir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_SUBSET=OFF \
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" \
  -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" -DCMAKE_CXX_FLAGS="-O2 -fno-exceptions -fno-rtti"
}

# FriBidi: its config.sub does not know emscripten; only the library is needed.
b_fribidi() {
echo "== fribidi" >&2
( cd "$(srcdir fribidi)" && CFLAGS=-O2 emconfigure ./configure --host=i686-pc-linux-gnu \
    --enable-static --disable-shared --disable-docs --prefix="$PREFIX" \
    && emmake make -C gen.tab -j"$JOBS" && emmake make -C lib -j"$JOBS" && emmake make -C lib install \
    && mkdir -p "$PREFIX/lib/pkgconfig" && cp fribidi.pc "$PREFIX/lib/pkgconfig/" ) \
  >"$WORK/fribidi.log" 2>&1 || { tail -n 40 "$WORK/fribidi.log" >&2; exit 1; }
}

# SQLite: the amalgamation is generated natively, then compiled once for wasm, without threads.
b_sqlite() {
echo "== sqlite" >&2
( cd "$(srcdir sqlite3)" && mkdir -p native && cd native && ../configure >/dev/null && make sqlite3.c \
    && emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o \
    && emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$PREFIX/include/" ) \
  >"$WORK/sqlite.log" 2>&1 || { tail -n 40 "$WORK/sqlite.log" >&2; exit 1; }
}

b_sdl2() {
cmake_build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_TEST=OFF
}
b_sdl2_image() {
cmake_build sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_BMP=ON \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}
b_sdl2_ttf() {
cmake_build sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_SAMPLES=OFF -Dharfbuzz_ROOT="$PREFIX"
}
b_sdl2_mixer() {
cmake_build sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
}
b_gtest() {
cmake_build gtest /usr/src/googletest -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}


# Most of the time goes into the configure checks, one compiler run at a time: independent
# libraries build side by side (zlib before those that use it, SDL2 and its image, font and sound
# libraries before the satellites).
b_zlib_users() { b_zlib && b_png && b_freetype && b_harfbuzz; }
side_by_side() {
  local pids=() failed=0
  for step in "$@"; do ( "$step" ) & pids+=($!); done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" = 0 ] || { echo "a wasm library failed to build (logs in $WORK)" >&2; exit 1; }
}
side_by_side b_sdl2 b_zlib_users b_jpeg b_webp b_fribidi b_sqlite b_gtest
side_by_side b_sdl2_image b_sdl2_ttf b_sdl2_mixer

echo "$stamp" >"$PREFIX/.complete"
cd /
rm -rf "$WORK"
echo "wasm libraries built in $PREFIX" >&2
echo "$PREFIX"

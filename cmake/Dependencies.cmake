# Third-party libraries, all from Debian packages (see tools/setup.sh); the browser build takes
# wasm builds of the same sources (cmake/WebDependencies.cmake).
if(EMSCRIPTEN)
  include(WebDependencies)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)   # no version: Debian's version file is broken
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(Threads REQUIRED)

# The browser build's libraries: static wasm builds of the same Debian sources, in one prefix made
# by web/build-libs.sh (MARVESSA_WEB_PREFIX). Defines the targets the native build gets from
# Debian's packages, so that the folders' CMake files stay the same for both.
set(MARVESSA_WEB_PREFIX "" CACHE PATH "Prefix of the wasm libraries (web/build-libs.sh prints it)")
if(NOT MARVESSA_WEB_PREFIX OR NOT EXISTS "${MARVESSA_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "MARVESSA_WEB_PREFIX must name a prefix built by web/build-libs.sh")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${MARVESSA_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${MARVESSA_WEB_PREFIX}")

# libc++ 13 lacks <coroutine>, floating-point <charconv> and std::bit_cast: web/compat has them.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
# The compatibility <coroutine> stands on libc++ 13's experimental one, which the compiler warns
# about at every co_await; nothing to do about it until the toolchain brings <coroutine>.
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(marvessa_web_library target file)
  if(NOT TARGET ${target})
    if(NOT EXISTS "${MARVESSA_WEB_PREFIX}/lib/${file}")
      message(FATAL_ERROR "${MARVESSA_WEB_PREFIX}/lib/${file} is missing: run web/build-libs.sh again")
    endif()
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES
      IMPORTED_LOCATION "${MARVESSA_WEB_PREFIX}/lib/${file}"
      INTERFACE_INCLUDE_DIRECTORIES "${MARVESSA_WEB_PREFIX}/include;${MARVESSA_WEB_PREFIX}/include/SDL2"
      INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

marvessa_web_library(marvessa_web_z libz.a)
marvessa_web_library(marvessa_web_png libpng16.a marvessa_web_z)
# The picture decoder uses libjpeg and libwebp directly too, under the names the native build has.
marvessa_web_library(JPEG::JPEG libjpeg.a)
marvessa_web_library(PkgConfig::WEBP libwebp.a)
marvessa_web_library(marvessa_web_freetype libfreetype.a marvessa_web_z)
marvessa_web_library(SDL2::SDL2 libSDL2.a)
marvessa_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2 marvessa_web_png JPEG::JPEG PkgConfig::WEBP)
# SDL2_ttf shapes with HarfBuzz, which draws its glyphs through FreeType.
marvessa_web_library(marvessa_web_harfbuzz libharfbuzz.a marvessa_web_freetype)
marvessa_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 marvessa_web_harfbuzz marvessa_web_freetype)
marvessa_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
marvessa_web_library(SQLite::SQLite3 libsqlite3.a)
marvessa_web_library(PkgConfig::FRIBIDI libfribidi.a)
set_property(TARGET PkgConfig::FRIBIDI APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${MARVESSA_WEB_PREFIX}/include/fribidi")
# No threads in the browser build: the engine's Threads::Threads is empty.
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
endif()
set(GTest_DIR "${MARVESSA_WEB_PREFIX}/lib/cmake/GTest" CACHE PATH "GoogleTest built for wasm" FORCE)

# Every program but the page's game runs under node with the real file system (tests, the node
# game); memory grows as needed.
add_link_options(-sALLOW_MEMORY_GROWTH=1
  "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:MARVESSA_BROWSER>>>:-sNODERAWFS=1>"
  "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:MARVESSA_BROWSER>>>:-sEXIT_RUNTIME=1>")
# Test programs run through node (emscripten's default emulator flags are refused by node 20).
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/web/node.sh" CACHE FILEPATH "Runs wasm programs" FORCE)

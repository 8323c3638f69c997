# One test program per folder: every *_test.cpp of the folder goes into it.
find_package(GTest REQUIRED)
include(GoogleTest)

function(marvessa_test_program name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  file(GLOB support CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp")
  if(NOT sources)
    return()  # a folder whose tests have not been written yet
  endif()
  add_executable(${name} ${sources} ${support})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    MARVESSA_RESOURCE_ROOT="${MARVESSA_RESOURCE_ROOT}"
    MARVESSA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MARVESSA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

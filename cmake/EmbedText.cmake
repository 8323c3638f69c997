# Embeds a data file (the interface text table) into a generated .cpp as a byte array, so the
# game carries its texts inside the binary. The .cpp is regenerated whenever the data file changes.
#
# Build use:   marvessa_embed_text(<target> INPUT <file> NAMESPACE <ns> FUNCTION <name>)
#              adds <build>/embedded/<name>.cpp to <target>, defining std::string_view <ns>::<name>().
# Script use:  cmake -DINPUT=... -DOUTPUT=... -DNAMESPACE=... -DFUNCTION=... -P EmbedText.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(arg INPUT OUTPUT NAMESPACE FUNCTION)
    if(NOT DEFINED ${arg} OR "${${arg}}" STREQUAL "")
      message(FATAL_ERROR "EmbedText.cmake: -D${arg}=... is required")
    endif()
  endforeach()
  if(NOT EXISTS "${INPUT}")
    message(FATAL_ERROR "EmbedText.cmake: cannot read ${INPUT}")
  endif()

  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  # Every byte becomes "0xNN," and every sixteen bytes a line; a trailing 0 keeps the array
  # non-empty for an empty file and is not counted in the size.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
  get_filename_component(inputName "${INPUT}" NAME)

  set(content "// Generated from ${inputName} by cmake/EmbedText.cmake at build time; do not edit.\n")
  string(APPEND content "#include <cstddef>\n#include <string_view>\n\n")
  string(APPEND content "namespace ${NAMESPACE} {\n\nnamespace {\n")
  string(APPEND content "const unsigned char DATA[] = {\n    ${bytes}0x00};\n")
  string(APPEND content "constexpr std::size_t SIZE = ${size};\n}  // namespace\n\n")
  string(APPEND content "std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(DATA), SIZE}; }\n\n")
  string(APPEND content "}  // namespace ${NAMESPACE}\n")

  file(WRITE "${OUTPUT}" "${content}")
  return()
endif()

set(MARVESSA_EMBED_TEXT_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(marvessa_embed_text target)
  cmake_parse_arguments(ARG "" "INPUT;NAMESPACE;FUNCTION" "" ${ARGN})
  if(NOT ARG_INPUT OR NOT ARG_NAMESPACE OR NOT ARG_FUNCTION)
    message(FATAL_ERROR "marvessa_embed_text(${target}): INPUT, NAMESPACE and FUNCTION are required")
  endif()
  get_filename_component(input "${ARG_INPUT}" ABSOLUTE)
  if(NOT EXISTS "${input}")
    message(FATAL_ERROR "marvessa_embed_text(${target}): ${input} does not exist")
  endif()
  set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${ARG_FUNCTION}.cpp")
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/embedded")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DINPUT=${input}" "-DOUTPUT=${output}"
            "-DNAMESPACE=${ARG_NAMESPACE}" "-DFUNCTION=${ARG_FUNCTION}"
            -P "${MARVESSA_EMBED_TEXT_SCRIPT}"
    DEPENDS "${input}" "${MARVESSA_EMBED_TEXT_SCRIPT}"
    COMMENT "Embedding ${ARG_INPUT}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()

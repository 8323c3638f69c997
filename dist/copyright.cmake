# Writes a copyright file: the game's own notice, then for each font file of the resource root
# where it came from, how it was changed, how to put the original back, and the licence of the
# Debian package it came from, verbatim. The browser version starts from the desktop build's file
# (BASE) and adds the libraries that are built into it (LIBRARIES: Debian binary packages of the
# same sources, whose notices are the ones that apply).
# Run as: cmake -DOUT=<file> -DHEAD=<notice> -DORIGINS=<name|source|how;...> -DFONT_DIR=<dir>
#               [-DBASE=<copyright file>] [-DLIBRARIES=<package;...>] -P copyright.cmake

# Appends the notice of a Debian package, or a pointer to an identical one already written.
function(append_notice package)
  set(notice "/usr/share/doc/${package}/copyright")
  string(REGEX REPLACE "." "-" underline "${package}")
  set(part "\n\n${package}\n${underline}\n\n")
  if(EXISTS "${notice}")
    file(READ "${notice}" licence)
    string(SHA256 digest "${licence}")
    get_property(earlier GLOBAL PROPERTY "notice_${digest}")
    if(earlier)
      string(APPEND part "The same notice as ${earlier}, above.\n")
    else()
      set_property(GLOBAL PROPERTY "notice_${digest}" "${package}")
      string(APPEND part "${licence}")
    endif()
  else()
    string(APPEND part "(${notice} was not found on the build machine.)\n")
  endif()
  set(text "${text}${part}" PARENT_SCOPE)
endfunction()

if(BASE AND EXISTS "${BASE}")
  file(READ "${BASE}" text)
else()
  file(READ "${HEAD}" text)
  if(ORIGINS STREQUAL "")
    string(APPEND text "\nThe fonts in ${FONT_DIR} were taken from another build; see that build's copyright file.\n")
  else()
    string(APPEND text "\n\nFonts\n=====\n\nThe fonts in ${FONT_DIR} come from Debian's font packages:\n\n")
    set(packages "")
    foreach(origin IN LISTS ORIGINS)
      string(REPLACE "|" ";" origin "${origin}")
      list(GET origin 0 name)
      list(GET origin 1 source)
      list(GET origin 2 how)
      get_filename_component(extension "${source}" LAST_EXT)
      string(TOLOWER "${extension}" extension)
      get_filename_component(sourceName "${source}" NAME)
      execute_process(COMMAND dpkg-query -S "${source}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET
                      OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(failed OR owner STREQUAL "")
        string(APPEND text "- ${name}${extension}: ${how}, from ${source} (not from a Debian package).\n")
      else()
        string(REGEX REPLACE ":.*" "" package "${owner}")
        string(APPEND text "- ${name}${extension}: ${how}, from ${sourceName} of the package ${package}.\n")
        list(APPEND packages "${package}")
      endif()
    endforeach()
    string(APPEND text
      "\nThe changed fonts are licensed under the same terms as their originals (below). To use an\n"
      "original in place of a changed one, install its package and copy the original file over the\n"
      "game's, keeping the game's file name (for example jp1.ttf); the game finds its fonts by file\n"
      "name, not by family name.\n")
    list(REMOVE_DUPLICATES packages)
    foreach(package IN LISTS packages)
      append_notice("${package}")
    endforeach()
  endif()
endif()

if(LIBRARIES)
  string(APPEND text "\n\nLibraries\n=========\n\nThis version of the game has these libraries built into it, from Debian's sources; their\n"
                     "notices follow.\n")
  foreach(package IN LISTS LIBRARIES)
    append_notice("${package}")
  endforeach()
endif()

file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")

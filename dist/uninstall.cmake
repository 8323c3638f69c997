# Removes what the last `cmake --install` of this build put in place: the files listed in its
# install_manifest.txt (under DESTDIR when set), then the game's own folders once they are empty.
# Nothing else is touched; a file already gone is reported and skipped.
# Run as: cmake -DMANIFEST=<build>/install_manifest.txt -P uninstall.cmake
#     or: cmake --build <build> --target uninstall
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist (install first)")
endif()
file(STRINGS "${MANIFEST}" files)
set(folders "")
foreach(file IN LISTS files)
  set(path "$ENV{DESTDIR}${file}")
  if(IS_SYMLINK "${path}" OR EXISTS "${path}")
    file(REMOVE "${path}")
    message(STATUS "Removed ${path}")
  else()
    message(STATUS "Already gone: ${path}")
  endif()
  # The game's folders: its resources and its documentation.
  foreach(own "/share/marvessa-memory/" "/share/doc/marvessa-memory/")
    string(FIND "${path}" "${own}" at)
    if(at GREATER -1)
      get_filename_component(folder "${path}" DIRECTORY)
      list(APPEND folders "${folder}")
    endif()
  endforeach()
endforeach()
# Deepest first, so that a folder is empty once its subfolders are gone.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  while(IS_DIRECTORY "${folder}")
    file(GLOB left "${folder}/*" "${folder}/.*")
    if(left)
      break()
    endif()
    file(REMOVE_RECURSE "${folder}")  # empty, as just checked
    get_filename_component(name "${folder}" NAME)
    if(name STREQUAL "marvessa-memory")
      break()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()

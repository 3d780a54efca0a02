# cmake -DCREDITS_MANIFEST=FILE -P uninstall.cmake (the uninstall target):
# removes the files that FILE lists, one a line, as `cmake --install`
# writes it, then each folder that this leaves empty, from the files'
# folders up to the prefix of the install, the deepest folder that holds
# them all, which is kept.
if(NOT EXISTS "${CREDITS_MANIFEST}")
  message(FATAL_ERROR "nothing to remove: ${CREDITS_MANIFEST} is missing (cmake --install writes it)")
endif()
file(STRINGS "${CREDITS_MANIFEST}" installed)
if(NOT installed)
  return()
endif()

# The prefix: the deepest folder that holds every path.
list(GET installed 0 prefix)
cmake_path(GET prefix PARENT_PATH prefix)
foreach(path IN LISTS installed)
  cmake_path(IS_PREFIX prefix "${path}" NORMALIZE holds)
  while(NOT holds)
    cmake_path(GET prefix PARENT_PATH prefix)
    cmake_path(IS_PREFIX prefix "${path}" NORMALIZE holds)
  endwhile()
endforeach()

set(folders)
foreach(path IN LISTS installed)
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
  endif()
  cmake_path(GET path PARENT_PATH folder)
  list(APPEND folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES folders)

# Up from each folder while it is empty. A folder that still holds an
# empty one is left for now; the climb from the one inside comes back to it.
foreach(folder IN LISTS folders)
  while(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT folder STREQUAL prefix)
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(left)
      break()
    endif()
    message(STATUS "Removing the empty folder ${folder}")
    file(REMOVE_RECURSE "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()

# The sanitizer build's runtime options, compiled into each of its
# programs (cmake/sanitizer_defaults.cpp.in says which and why), so that
# every run of them has the same ones, however it is started.
file(READ ${PROJECT_SOURCE_DIR}/tests/lsan.supp LSAN_SUPPRESSIONS)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp.in ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp @ONLY)
add_library(credits_sanitizer_defaults OBJECT ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp)

# The executables made in `folder` and the folders below it.
function(credits_executables_under folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  set(found)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    credits_executables_under(${subfolder} below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Called once every target is made.
function(credits_link_sanitizer_defaults)
  credits_executables_under(${PROJECT_SOURCE_DIR} executables)
  foreach(executable IN LISTS executables)
    target_link_libraries(${executable} PRIVATE credits_sanitizer_defaults)
  endforeach()
endfunction()

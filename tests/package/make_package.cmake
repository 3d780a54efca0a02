# Makes the Debian package of this build in a folder of its own:
#   cmake -DBUILD=<build folder> -DOUT=<folder> -P make_package.cmake
# The folder is emptied first, so that it holds only this package.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}")
endif()

# Makes the Debian package of this build in a folder of its own:
#   cmake -DBUILD=<build folder> -DOUT=<folder> -P make_package.cmake
# The folder is emptied first, so that it holds only this package.
#
# Every install, cpack's too, writes the list of what it installed to the
# build folder's install_manifest.txt, which is how a user of
# `cmake --install` removes what was installed; the list that was there
# before is put back, so the test leaves the build folder as it was.
set(manifest ${BUILD}/install_manifest.txt)
set(kept ${OUT}.install_manifest.txt)
file(REMOVE_RECURSE ${OUT} ${kept})
if(EXISTS ${manifest})
  file(RENAME ${manifest} ${kept})
endif()

execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE result)

file(REMOVE ${manifest})
if(EXISTS ${kept})
  file(RENAME ${kept} ${manifest})
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}")
endif()

# `make package`: a Debian package of what `cmake --install` installs, with
# /usr as its prefix. Its library dependencies are read from the programs
# (dpkg-shlibdeps); the outline font is loaded by name at run time, so its
# package is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME credits)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated OpenGL credits screen for a list of names")
set(CPACK_PACKAGE_DESCRIPTION [[
Credits keeps an editable list of names. Its About window shows them in a
credits screen drawn with OpenGL: a scrolling column of extruded 3D
letters, one name bouncing in depth, a textured backdrop, a tumbling pair
of mirrored spheres and a waving flag.

The credits-render command draws the same screen offscreen into PNG
frames, a contact sheet or a trace of the animation.]])
if(NOT CPACK_PACKAGE_CONTACT)
  set(CPACK_PACKAGE_CONTACT "credits maintainers <credits@example.org>")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are found by name when the programs run, so no library names
# them: the outline font of the credits, and the dialog font of the
# windows' controls.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-cantarell")
# The programs stripped, their debugging symbols (when the build type has
# them) in a -dbgsym package of their own, as the distribution ships them.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

# `make package_source`: the sources without build folders or history.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git(/|$)" "/build[^/]*/")

include(CPack)

# What `cmake --install` puts where, under any prefix: the two programs, the
# images they read, their manual pages, the desktop's menu entry, icons and
# software-centre descriptions, the user's README and the licence.
# `cmake --build BUILD --target uninstall` removes it all again.
set(CREDITS_APP_ID org.example.credits)

install(TARGETS credits credits-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Data/ DESTINATION ${CREDITS_DATA_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/credits.1 ${PROJECT_SOURCE_DIR}/man/credits-render.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${CREDITS_APP_ID}.metainfo.xml
              ${PROJECT_SOURCE_DIR}/desktop/${CREDITS_APP_ID}.render.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The developer's README stays in the sources; the installed one tells a
# user what the programs do.
install(FILES ${PROJECT_SOURCE_DIR}/docs/user/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The menu entry is written when it is installed, since only then is the
# prefix known (cmake --install --prefix).
install(CODE "
  set(CREDITS_DESKTOP_ENTRY \"${PROJECT_SOURCE_DIR}/desktop/${CREDITS_APP_ID}.desktop\")
  set(CREDITS_DESKTOP_ENTRY_MADE \"${CMAKE_CURRENT_BINARY_DIR}/desktop/${CREDITS_APP_ID}.desktop\")
  set(CREDITS_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(CREDITS_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/install_desktop_entry.cmake\")")

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DCREDITS_MANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing what ${CMAKE_BINARY_DIR}/install_manifest.txt lists"
  VERBATIM)

# What `cmake --install` puts where, under any prefix: the two programs, the
# images they read, the desktop's menu entry, icon and software-centre
# description, and the README.
set(CREDITS_APP_ID org.example.credits)

install(TARGETS credits credits-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Data/ DESTINATION ${CREDITS_DATA_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${CREDITS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${CREDITS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cmake --install` lays the application folder out under lib/korvel (the
# game, its database, its assets and the game-server settings), links the game
# into bin, and adds a desktop entry and its icon. Saves never go into the
# installed folder: the game keeps them in the user's data folder.
include(GNUInstallDirs)

set(KORVEL_INSTALL_APP_DIR ${CMAKE_INSTALL_LIBDIR}/korvel)

if(TARGET korvel)
  install(TARGETS korvel RUNTIME DESTINATION ${KORVEL_INSTALL_APP_DIR})
  install(FILES ${CMAKE_BINARY_DIR}/korvel.db ${CMAKE_BINARY_DIR}/mpx-config.xml
          DESTINATION ${KORVEL_INSTALL_APP_DIR})
  install(DIRECTORY ${KORVEL_ASSETS_DIR}/ DESTINATION ${KORVEL_INSTALL_APP_DIR}/_assets)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
         \"\${CMAKE_INSTALL_PREFIX}/${KORVEL_INSTALL_APP_DIR}/korvel\")
    file(CREATE_LINK \"\${target}\" \"\${bin}/korvel\" SYMBOLIC)
    message(STATUS \"Linking: \${bin}/korvel -> \${target}\")")
  install(FILES ${CMAKE_SOURCE_DIR}/dist/korvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KORVEL_ASSETS_DIR}/_clips/korvelicon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME korvel.svg)
endif()

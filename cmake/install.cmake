# `cmake --install build/release` gives the game, its server, its content, a launcher and the fonts' licences.

include(GNUInstallDirs)
set(share ${CMAKE_INSTALL_DATADIR}/lanternook)

install(TARGETS lanternook lanternook-server)
install(FILES ${PROJECT_SOURCE_DIR}/content/lanternook.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LANTERNOOK_CONTENT_DIR}/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps
        RENAME lanternook.png)

# Much of build/content is links, and an installed game needs what they lead to.
install(CODE "
  set(share \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${share}\")
  file(MAKE_DIRECTORY \"\${share}\")
  file(GLOB entries \"${LANTERNOOK_CONTENT_DIR}/[a-z]*\")
  execute_process(COMMAND cp -RL \${entries} \"\${share}\" COMMAND_ERROR_IS_FATAL ANY)")

foreach(package IN ITEMS fonts-comfortaa fonts-motoya-l-maruberi fonts-wqy-microhei fonts-nanum)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${share}/fonts RENAME ${package}.copyright OPTIONAL)
endforeach()

# `cmake --install` and the Debian package that `cpack` makes in the build folder.

include(GNUInstallDirs)
# Debian's games section keeps its programs in games/, which is on every user's path but root's.
set(gamesDir games)
set(docDir ${CMAKE_INSTALL_DATADIR}/doc/vorulent)
set(packed ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS vorulent DESTINATION ${gamesDir})
# The menu starts the program by its full path, wherever it is installed, since a menu's path may lack games/.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/${gamesDir}/vorulent\")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/vorulent.desktop.in ${packed}/vorulent.desktop @ONLY)")
install(FILES ${packed}/vorulent.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/vorulent.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian wants the manual page and the changelog compressed as `gzip -9n` does: hardest, and without the time,
# so that the same sources make the same package.
file(MAKE_DIRECTORY ${packed})
foreach(source vorulent.6 changelog)
  execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/${source}
    OUTPUT_FILE ${packed}/${source}.gz COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/${source})
endforeach()
install(FILES ${packed}/vorulent.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packed}/changelog.gz packaging/copyright README.md settings.example.json DESTINATION ${docDir})

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Vorulent developers <vorulent@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time strategy game in which you are the zombie outbreak")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tap a city to release a virus, and the infected rise as your zombies. Gold buys
squads, supports and upgrades across 58 cities and an endless mode.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries are read off the program; the fonts and the certificates are opened at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-league-spartan, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ca-certificates)
# For player names in scripts that the two fonts lack.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-core, fonts-noto-cjk")
include(CPack)

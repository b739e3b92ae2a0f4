# `cmake --install` and the Debian package that `cpack` makes in the build folder.

include(GNUInstallDirs)
install(TARGETS vorulent)
install(FILES packaging/vorulent.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/vorulent.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md settings.example.json DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorulent)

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

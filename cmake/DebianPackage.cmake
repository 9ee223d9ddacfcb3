# The Debian package: `cpack -G DEB` in the build folder makes brenk-rudida_<version>_<arch>.deb
# from the install rules, with the prefix /usr, its dependencies found by dpkg-shlibdeps, and the
# copyright file, changelog and lintian overrides where Debian wants them (added by DebianPackageDocs.cmake).

set(BRENK_PACKAGE_MAINTAINER "The Brenk Rudida developers <developers@brenkrudida.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenk-rudida)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brenk Rudida developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tackle information for the fishing simulator FS2")
# The long description, its lines wrapped as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Brenk Rudida reads the ten tackle tables of the fishing simulator FS2\n\
(lures, flies, hooks, lines, floats, reels, feeders, rods, baits and\n\
groundbaits) and shows every record in readable form: decoded type names,\n\
flags, units, colour swatches and the tackle picture from the game folder,\n\
the size arithmetic of the baits, and a link from a lure's or fly's hook\n\
to that hook.\n\
.\n\
Sample tables and pictures of its own are included in\n\
/usr/share/brenk-rudida.")

# The install rules run with DESTDIR set to the staging folder and the prefix /usr, as for any
# Debian package, so that the desktop entry written at install time names /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program goes to /usr/games, where Debian installs the programs of its games section; /usr/games is on
# every user's PATH. It is stripped as Debian strips programs (DebianPackageDocs.cmake).
set(CPACK_CUSTOM_INSTALL_VARIABLES "BRENK_INSTALL_BINDIR=games")
set(CPACK_STRIP_FILES OFF)
set(CPACK_BRENK_STRIP "${CMAKE_STRIP}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRENK_PACKAGE_MAINTAINER}")
# A companion to a game, which players look for among the games, as its menu entry stands there.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRENK_WEBSITE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that dpkg-shlibdeps finds: Qt's platform plugins, without which Qt opens no
# window (libqt6gui6 only recommends them); the fonts that the windows are drawn in, and the opener
# of the website button, are recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_BRENK_LICENSE_FILE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_BRENK_CHANGELOG_FILE "${CMAKE_CURRENT_SOURCE_DIR}/data/debian/changelog")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/DebianPackageDocs.cmake")

# The changelog is kept by hand; its newest entry has to be this version.
file(STRINGS "${CPACK_BRENK_CHANGELOG_FILE}" changelogTop LIMIT_COUNT 1)
if(NOT changelogTop MATCHES "^brenk-rudida \\(${PROJECT_VERSION}\\) ")
    message(WARNING "data/debian/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()

include(CPack)

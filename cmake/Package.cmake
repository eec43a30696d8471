# The Debian package of the build folder's edition: cpack -G DEB (run in the
# build folder, after building it) writes juxzerore-<edition>_<version>_<arch>.deb
# into <build>/package/. It holds what cmake --install puts under a prefix,
# under /usr. The two editions' packages hold the same paths, so each
# conflicts with the other: one edition per computer.
set(JUX_PACKAGE_PREFIX /usr)
set(JUX_PACKAGE_SHARE ${JUX_PACKAGE_PREFIX}/share)

# The maker's addresses, from the text table's settings.
file(STRINGS ${PROJECT_SOURCE_DIR}/product/data/textTable.tsv jux_settings REGEX "^@set ")
foreach(row IN LISTS jux_settings)
  if(row MATCHES "^@set ([A-Za-z]+) (.*)$")
    set(jux_setting_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT jux_setting_supportMail OR NOT jux_setting_webSiteEnglish OR NOT jux_setting_webSiteFrench)
  message(FATAL_ERROR "product/data/textTable.tsv: the settings supportMail, webSiteEnglish, webSiteFrench are needed")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME juxzerore-${JUX_EDITION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${JUX_APP_NAME}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX ${JUX_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${JUX_APP_NAME} <${jux_setting_supportMail}>")
if(JUX_EDITION STREQUAL "en")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${jux_setting_webSiteEnglish}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guides a young writer through a story (English edition)")
else()
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${jux_setting_webSiteFrench}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guides a young writer through a story (French edition)")
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${JUX_APP_NAME} guides a child of 8 to 12 from the first idea of a story to a\n"
    "printed booklet: the manuscript, a storyline plan, card sheets, random idea\n"
    "cards, a help character and a book layout printed as a folded booklet.\n"
    "A story is one .jux file: a double-click opens it.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})

# Run-time needs: the libraries the program links (Qt 6 Core, Gui with its X
# platform plugin, Widgets, Network, PrintSupport, Svg; CUPS; xcb), found by
# dpkg-shlibdeps, and what it loads or starts by name: the picture formats'
# plugins, the fonts of its font table, the desktop's file opener (help PDFs),
# libheif for HEIC photos and, for the French edition, Qt's own French texts
# of the system dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(jux_depends "fonts-dejavu-core, xdg-utils, qt6-image-formats-plugins, libheif1")
if(NOT JUX_EDITION STREQUAL "en")
  string(APPEND jux_depends ", qt6-translations-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${jux_depends}")
# The MIME, desktop and icon databases are brought up to date when they exist.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_PROVIDES juxzerore)
set(CPACK_DEBIAN_PACKAGE_CONFLICTS juxzerore)
set(CPACK_DEBIAN_PACKAGE_REPLACES juxzerore)

foreach(script postinst postrm)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/updateDatabases.sh.in ${CMAKE_BINARY_DIR}/debian/${script} @ONLY)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/postinst ${CMAKE_BINARY_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

# The Debian packages of the build folder's edition: cpack -G DEB (run in
# the build folder, after building it) writes into <build>/package/
# juxzerore-<edition>_<version>_<arch>.deb, the edition (its folder
# /usr/lib/juxzerore-<edition>/, its command, desktop entry and manual page),
# and juxzerore-common_<version>_all.deb, what both editions share (the
# story's file type and the icons), on which each edition depends. They hold
# what cmake --install puts under a prefix, under /usr, but the plain command
# juxzerore, which the alternatives system makes (cmake/debian/). Both
# editions install side by side: no file of one is in the other.
set(JUX_PACKAGE_PREFIX /usr)
set(JUX_PACKAGE_SHARE ${JUX_PACKAGE_PREFIX}/share)
set(JUX_PACKAGE ${JUX_COMMAND})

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
if(NOT jux_setting_makerHost)
  message(FATAL_ERROR "product/data/textTable.tsv: the setting makerHost is needed")
endif()
# The product's, the same for every package (each edition's folder makes the
# same common package, byte for byte).
set(JUX_MAINTAINER "The makers of juxzerore <${jux_setting_supportMail}>")
set(JUX_HOMEPAGE "https://${jux_setting_makerHost}/")

# Each package's copyright (in Debian's machine-readable format) and
# changelog, under /usr/share/doc/<package>/, the changelog compressed as
# Debian keeps it.
set(jux_doc_outputs)
foreach(package ${JUX_PACKAGE} juxzerore-common)
  set(JUX_DOC_PACKAGE ${package})
  set(doc ${CMAKE_BINARY_DIR}/doc/${package})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${doc}/copyright @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${doc}/changelog @ONLY)
  add_custom_command(OUTPUT ${doc}/changelog.gz
    COMMAND gzip -9nf -k ${doc}/changelog
    DEPENDS ${doc}/changelog
    COMMENT "Compressing the changelog of ${package}")
  list(APPEND jux_doc_outputs ${doc}/changelog.gz)
  set(component edition)
  if(package STREQUAL "juxzerore-common")
    set(component common)
  endif()
  install(FILES ${doc}/copyright ${doc}/changelog.gz DESTINATION share/doc/${package} COMPONENT ${component})
endforeach()
add_custom_target(packageDocs ALL DEPENDS ${jux_doc_outputs})

# The computer's settings of the update check (shared by both editions):
# /etc/juxzerore/ for the prefix /usr (the packages'), else
# <prefix>/etc/juxzerore/, where the installed program looks for them. The
# packages also tell lintian why the entry that opens stories starts a
# command of another package.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    file(INSTALL DESTINATION \"/etc/juxzerore\" TYPE FILE FILES \"${PROJECT_SOURCE_DIR}/cmake/debian/updates.conf\")
    file(INSTALL DESTINATION \"/usr/share/lintian/overrides\" TYPE FILE RENAME juxzerore-common
         FILES \"${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides-common\")
  else()
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/etc/juxzerore\" TYPE FILE
         FILES \"${PROJECT_SOURCE_DIR}/cmake/debian/updates.conf\")
  endif()
" COMPONENT common)
add_dependencies(juxzerore packageDocs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME juxzerore)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The makers of juxzerore")
# Every file and member of the packages dated as the changelog's entry, so
# that a package made again, or in the other edition's folder, is the same.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/debian/cpackProject.cmake)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX ${JUX_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
# The plain command's link (component "command") is the alternatives'.
set(CPACK_COMPONENTS_ALL edition common)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${JUX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${JUX_HOMEPAGE}")
set(jux_about
    "guides a child of 8 to 12 from the first idea of a story\n"
    "to a printed booklet: the manuscript, a storyline plan, card sheets, random\n"
    "idea cards, a help character and a book layout printed as a folded booklet.\n"
    "A story is one .jux file: a double-click opens it.")
string(JOIN "" jux_about ${jux_about})
if(JUX_EDITION STREQUAL "en")
  set(jux_edition_words "English edition")
else()
  set(jux_edition_words "French edition")
endif()

# The edition: its program, command, desktop entry and manual page.
set(CPACK_DEBIAN_EDITION_PACKAGE_NAME ${JUX_PACKAGE})
set(CPACK_COMPONENT_EDITION_DESCRIPTION
    "guides a young writer through a story (${jux_edition_words})\n${JUX_APP_NAME} ${jux_about}\n"
    "This is the ${jux_edition_words} (command ${JUX_COMMAND}). The other edition\n"
    "installs beside it.")
string(JOIN "" CPACK_COMPONENT_EDITION_DESCRIPTION ${CPACK_COMPONENT_EDITION_DESCRIPTION})
# Run-time needs: the libraries the program links (Qt 6 Core, Gui with its X
# platform plugin, Widgets, Network, PrintSupport, Svg; CUPS; xcb), found by
# dpkg-shlibdeps, and what it loads or starts by name: the picture formats'
# plugins, every font file of its font table (fonts-dejavu-core holds the
# upright faces, fonts-dejavu-extra DejaVu Serif's italic ones, which the
# titles are drawn with), the desktop's file opener (help PDFs) and, for the
# French edition, Qt's own French texts of the system dialogs. One package a
# line; libheif (HEIC photos) and libdeflate (the PNG checksums) are linked,
# and come with dpkg-shlibdeps' versions.
set(CPACK_DEBIAN_EDITION_PACKAGE_SHLIBDEPS ON)
set(jux_depends
    "juxzerore-common (= ${PROJECT_VERSION})"
    fonts-dejavu-core
    fonts-dejavu-extra
    xdg-utils
    qt6-image-formats-plugins)
if(NOT JUX_EDITION STREQUAL "en")
  list(APPEND jux_depends qt6-translations-l10n)
endif()
string(JOIN ", " CPACK_DEBIAN_EDITION_PACKAGE_DEPENDS ${jux_depends})
# The desktop database is brought up to date when it exists; the help sheets
# and the user's guide are PDF documents, shown by the desktop's PDF viewer.
set(CPACK_DEBIAN_EDITION_PACKAGE_RECOMMENDS "desktop-file-utils, evince | pdf-viewer")

# What both editions share: the story's file type, the entry that opens
# stories, the icons and the computer's settings of the update check.
set(CPACK_DEBIAN_COMMON_PACKAGE_NAME juxzerore-common)
set(CPACK_DEBIAN_COMMON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_COMMON_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_COMMON_DESCRIPTION
    "guides a young writer through a story (shared files)\nJuxzerore ${jux_about}\n"
    "This package holds what its French and English editions share: the story's\n"
    "file type, the entry that opens a story in the edition the computer chose,\n"
    "the icons and the computer's settings of the update check.")
string(JOIN "" CPACK_COMPONENT_COMMON_DESCRIPTION ${CPACK_COMPONENT_COMMON_DESCRIPTION})
# The MIME and icon databases are brought up to date when they exist.
set(CPACK_DEBIAN_COMMON_PACKAGE_RECOMMENDS "shared-mime-info")

# Each package's scripts bring the desktop's databases up to date; an
# edition's also registers its command as an alternative of juxzerore, the
# French edition first.
if(JUX_EDITION STREQUAL "fr")
  set(jux_priority 50)
else()
  set(jux_priority 40)
endif()
foreach(component edition common)
  set(scripts postinst postrm)
  if(component STREQUAL "edition")
    set(JUX_SCRIPT_PACKAGE ${JUX_PACKAGE})
    set(JUX_SCRIPT_ROLE "its command becomes an alternative of juxzerore")
    set(JUX_ALTERNATIVE_INSTALL "update-alternatives --install ${JUX_PACKAGE_PREFIX}/bin/juxzerore juxzerore \\
    ${JUX_PACKAGE_PREFIX}/bin/${JUX_COMMAND} ${jux_priority} \\
    --slave ${JUX_PACKAGE_SHARE}/man/man1/juxzerore.1.gz juxzerore.1.gz ${JUX_PACKAGE_SHARE}/man/man1/${JUX_COMMAND}.1.gz")
    list(APPEND scripts prerm)
  else()
    set(JUX_SCRIPT_PACKAGE juxzerore-common)
    set(JUX_SCRIPT_ROLE "the shared files are seen by the desktop")
    set(JUX_ALTERNATIVE_INSTALL ":")
  endif()
  set(paths)
  foreach(script IN LISTS scripts)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/${script}.in ${CMAKE_BINARY_DIR}/debian/${component}/${script} @ONLY)
    list(APPEND paths ${CMAKE_BINARY_DIR}/debian/${component}/${script})
  endforeach()
  if(component STREQUAL "common")
    # The update check's settings are the administrator's: kept over an
    # upgrade that would change them, removed at purge.
    file(WRITE ${CMAKE_BINARY_DIR}/debian/common/conffiles "/etc/juxzerore/updates.conf\n")
    list(APPEND paths ${CMAKE_BINARY_DIR}/debian/common/conffiles)
  endif()
  string(TOUPPER ${component} c)
  set(CPACK_DEBIAN_${c}_PACKAGE_CONTROL_EXTRA ${paths})
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

# The program as the desktop knows it, once installed: the edition's command
# on PATH, the story's file type (a shared-mime-info package), the
# applications menu's entry of the edition, the icons of both and the
# command's manual page. Both editions install side by side: each has its
# own folder, command, entry and manual page, and what they share is the
# component "common": the file type, the icons, and the one entry that opens
# stories, which starts the plain command juxzerore (the edition the
# computer chose: the alternatives system's, or in a prefix the edition
# installed last), hidden from the menu. The ids are in reverse-domain
# form, after the maker's host of the text table; an edition's entry's id
# adds the edition.
set(JUX_APP_ID org.example.juxzerore)
set(JUX_ENTRY_ID ${JUX_APP_ID}.${JUX_EDITION})
set(JUX_COMMAND juxzerore-${JUX_EDITION})
set(JUX_ICON_SIZES 48 128 256)

# The edition's command: prefix/bin/juxzerore-<edition>, a relative link to
# the executable in its own folder. The program finds the files it reads
# beside itself from its executable's real path, so the link may be copied
# anywhere on PATH. Made at install time, under DESTDIR when a package is
# staged.
install(CODE "
  set(jux_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${jux_bin}\")
  message(STATUS \"Installing: \${jux_bin}/${JUX_COMMAND} -> ../${JUX_INSTALL_APPDIR}/juxzerore\")
  file(CREATE_LINK ../${JUX_INSTALL_APPDIR}/juxzerore \"\${jux_bin}/${JUX_COMMAND}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/bin/${JUX_COMMAND}\")
")
# The story's file type, shared by both editions.
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/${JUX_APP_ID}.xml DESTINATION share/mime/packages COMPONENT common)

# The desktop entry names the edition. Its name is the text table's
# "appName" of the edition's language, as the program names itself.
file(STRINGS ${PROJECT_SOURCE_DIR}/product/data/textTable.tsv jux_app_name_row REGEX "^appName\t")
string(REPLACE "\t" ";" jux_app_name_row "${jux_app_name_row}")
list(LENGTH jux_app_name_row jux_n)
if(NOT jux_n EQUAL 3)
  message(FATAL_ERROR "product/data/textTable.tsv: no row \"appName<TAB>English<TAB>French\"")
endif()
if(JUX_EDITION STREQUAL "en")
  list(GET jux_app_name_row 1 JUX_APP_NAME)
  set(JUX_EDITION_EN English)
  set(JUX_EDITION_FR anglaise)
else()
  list(GET jux_app_name_row 2 JUX_APP_NAME)
  set(JUX_EDITION_EN French)
  set(JUX_EDITION_FR française)
endif()
# The command the entry starts is the installed one, known only once the
# prefix is (cmake --install --prefix, the package's /usr): the entry is
# written at install time from this first pass, which keeps its place.
set(JUX_DESKTOP_EXEC "@JUX_DESKTOP_EXEC@")
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/${JUX_APP_ID}.desktop.in
               ${CMAKE_BINARY_DIR}/desktop/${JUX_ENTRY_ID}.desktop.in @ONLY)
install(CODE "set(jux_entry_template \"${CMAKE_BINARY_DIR}/desktop/${JUX_ENTRY_ID}.desktop.in\")
              set(jux_command_name ${JUX_COMMAND})
              set(jux_command_on_path OFF)")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/installDesktopEntry.cmake)
# The entry that opens stories, the same for both editions.
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/${JUX_APP_ID}.shared.desktop.in
               ${CMAKE_BINARY_DIR}/desktop/${JUX_APP_ID}.desktop.in @ONLY)
install(CODE "set(jux_entry_template \"${CMAKE_BINARY_DIR}/desktop/${JUX_APP_ID}.desktop.in\")
              set(jux_command_name juxzerore)
              set(jux_command_on_path ON)" COMPONENT common)
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/installDesktopEntry.cmake COMPONENT common)

# The command's manual page (it names the edition's program), compressed as
# Debian keeps them.
string(TOUPPER ${JUX_COMMAND} JUX_COMMAND_UPPER)
get_filename_component(JUX_INSTALL_DIRNAME ${JUX_INSTALL_APPDIR} NAME)
set(JUX_APP_NAME_MAN "${JUX_APP_NAME}")
string(REPLACE "-" "\\-" JUX_APP_NAME_MAN "${JUX_APP_NAME_MAN}")
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/juxzerore.1.in ${CMAKE_BINARY_DIR}/man/${JUX_COMMAND}.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${JUX_COMMAND}.1.gz
  COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/man/${JUX_COMMAND}.1
  DEPENDS ${CMAKE_BINARY_DIR}/man/${JUX_COMMAND}.1
  COMMENT "Compressing the manual page ${JUX_COMMAND}.1")
add_custom_target(manualPage ALL DEPENDS ${CMAKE_BINARY_DIR}/man/${JUX_COMMAND}.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/man/${JUX_COMMAND}.1.gz DESTINATION share/man/man1)

# The icons: each drawing as it is, and rendered at the theme's sizes (both
# editions' entries show the same icon).
set(jux_icons "${JUX_APP_ID}:apps" "application-x-juxzerore-story:mimetypes")
set(jux_icon_pngs)
foreach(icon IN LISTS jux_icons)
  string(REPLACE ":" ";" icon "${icon}")
  list(GET icon 0 name)
  list(GET icon 1 context)
  set(drawing ${PROJECT_SOURCE_DIR}/assets/icons/${name}.svg)
  install(FILES ${drawing} DESTINATION share/icons/hicolor/scalable/${context} COMPONENT common)
  set(outputs)
  foreach(size IN LISTS JUX_ICON_SIZES)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${name}.png)
    list(APPEND outputs ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/${context} COMPONENT common)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:makeIcons> ${drawing} ${CMAKE_BINARY_DIR}/icons ${JUX_ICON_SIZES}
    DEPENDS makeIcons ${drawing}
    COMMENT "Rendering the icon ${name}")
  list(APPEND jux_icon_pngs ${outputs})
endforeach()
add_custom_target(desktopIcons ALL DEPENDS ${jux_icon_pngs})
# Built with the program, so that a folder built for it alone installs whole.
add_dependencies(juxzerore desktopIcons manualPage)

# The plain command juxzerore (and its manual page) in a prefix: a link to
# the edition installed last (component "command"). The packages leave it to
# the alternatives system instead (cmake/debian/), which the administrator
# may point at either edition.
install(CODE "
  set(jux_share \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/man/man1\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/juxzerore -> ${JUX_COMMAND}\")
  file(CREATE_LINK ${JUX_COMMAND} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/juxzerore\" SYMBOLIC)
  file(CREATE_LINK ${JUX_COMMAND}.1.gz \"\${jux_share}/juxzerore.1.gz\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/bin/juxzerore\"
       \"\${CMAKE_INSTALL_PREFIX}/share/man/man1/juxzerore.1.gz\")
" COMPONENT command)

# Run by cmake --install (cmake/Desktop.cmake): writes the desktop entry from
# its template jux_entry_template into prefix/share/applications, its Exec
# naming the installed command prefix/bin/<jux_command_name>; with
# jux_command_on_path, under the prefix /usr (a package's), the command's
# plain name, which PATH finds (/usr/bin/juxzerore is the alternatives'). A
# path with characters the entry's Exec key reserves is quoted as the desktop
# entry format asks.
get_filename_component(jux_entry_name "${jux_entry_template}" NAME_WLE)
set(jux_command "${CMAKE_INSTALL_PREFIX}/bin/${jux_command_name}")
if(jux_command_on_path AND CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(jux_command "${jux_command_name}")
endif()
if(jux_command MATCHES "[^A-Za-z0-9/._+-]")
  # Inside the quotes \, ", ` and $ take a backslash, which the entry's own
  # string escaping doubles again; % is written %%.
  string(REPLACE "\\" "\\\\\\\\" jux_command "${jux_command}")
  string(REPLACE "\"" "\\\\\"" jux_command "${jux_command}")
  string(REPLACE "`" "\\\\`" jux_command "${jux_command}")
  string(REPLACE "$" "\\\\$" jux_command "${jux_command}")
  set(jux_command "\"${jux_command}\"")
endif()
string(REPLACE "%" "%%" jux_command "${jux_command}")
set(JUX_DESKTOP_EXEC "${jux_command}")
set(jux_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${jux_entry_name}")
message(STATUS "Installing: ${jux_entry}")
configure_file("${jux_entry_template}" "${jux_entry}" @ONLY)
# The manifest names files as installed, without the staging DESTDIR.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/share/applications/${jux_entry_name}")

# jux_ccache_sloppiness(<out> <setting>): the developer's own ccache
# sloppiness `setting` (comma or space separated, as ccache takes it) with
# what the precompiled headers need added, once each, comma separated.
function(jux_ccache_sloppiness out setting)
  string(REGEX REPLACE "[ ,]+" ";" items "${setting};pch_defines;time_macros")
  list(REMOVE_ITEM items "")
  list(REMOVE_DUPLICATES items)
  list(JOIN items "," joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

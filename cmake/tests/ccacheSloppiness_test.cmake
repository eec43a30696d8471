# cmake -P: the ccache sloppiness keeps the developer's own setting and adds
# what the precompiled headers need, once each.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../ccacheSloppiness.cmake)
set(failures 0)
foreach(case
    "|pch_defines,time_macros"
    "include_file_mtime|include_file_mtime,pch_defines,time_macros"
    "time_macros, include_file_ctime|time_macros,include_file_ctime,pch_defines"
    "pch_defines time_macros|pch_defines,time_macros")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 setting)
  list(LENGTH parts n)
  set(want "")
  if(n GREATER 1)
    list(GET parts 1 want)
  endif()
  jux_ccache_sloppiness(got "${setting}")
  if(NOT got STREQUAL want)
    message(SEND_ERROR "setting \"${setting}\": got \"${got}\", want \"${want}\"")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  message(STATUS "ccache sloppiness: all passed")
endif()

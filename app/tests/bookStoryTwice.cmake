# bookStory run twice on one file, as the build does when it writes the
# sample story again: the second run writes over the story the first wrote
# (the save dialog hands back the file that exists, and the program's
# question about replacing it is answered) and ends.
#   cmake -DPROGRAM=<bookStory> -DWORK=<folder> -P bookStoryTwice.cmake
set(story "${WORK}/Mon conte.jux")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(run first second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "ASAN_OPTIONS=detect_leaks=0"
                          "${PROGRAM}" "${story}" 1
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bookStory's ${run} run on ${story} ended with \"${rc}\": ${out}")
  endif()
  file(SIZE "${story}" size)
  if(size EQUAL 0)
    message(FATAL_ERROR "bookStory's ${run} run left ${story} empty")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

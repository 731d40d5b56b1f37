# The version of skytally, said once: NEWS's latest entry, the first line
# of NEWS that is "skytally X.Y.Z". Included before project(), this sets
# skytally_version; run as a script (cmake -P cmake/version.cmake), it
# prints it, for the scripts that name files with it, under the same
# policies as the build's (the top CMakeLists.txt's cmake_minimum_required).
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.19)
endif()
get_filename_component(skytally_news ${CMAKE_CURRENT_LIST_DIR}/../NEWS ABSOLUTE)
file(STRINGS ${skytally_news} skytally_release REGEX "^skytally [0-9]+\\.[0-9]+\\.[0-9]+$" LIMIT_COUNT 1)
if(NOT skytally_release)
  message(FATAL_ERROR "NEWS: no entry starts with a line \"skytally X.Y.Z\"")
endif()
string(REPLACE "skytally " "" skytally_version "${skytally_release}")
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${skytally_version}")
endif()

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/subtitles/lines.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/subtitles/subtitles.cpp
)
# The lines load from the data package of the build until the program names another one.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/subtitles/lines.cpp PROPERTIES
  COMPILE_DEFINITIONS GLIMSTAR_DATA_DIR="${GLIMSTAR_DATA_DIR}")

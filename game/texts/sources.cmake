list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/texts/hints.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/texts/texts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/texts/worldnames.cpp
)
# The texts load from the data package of the build until the program names another one.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/texts/texts.cpp PROPERTIES
  COMPILE_DEFINITIONS GLIMSTAR_DATA_DIR="${GLIMSTAR_DATA_DIR}")

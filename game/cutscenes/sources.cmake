list(APPEND GAME_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/music.cpp)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/voices.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/worldnames.cpp
)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/common/collect_pause.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/dark_room.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/fade.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/flash.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/fonts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/mover.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/music.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/sparks.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/verbs.cpp
)

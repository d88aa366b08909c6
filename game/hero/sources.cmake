list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/hero/player.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hero/player_draw.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hero/boxes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hero/sword.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hero/player_sword.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hero/player_items.cpp
)

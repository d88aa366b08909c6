list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/ending_room.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/fairies.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/hint_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/npc.cpp
)

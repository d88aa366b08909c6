list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/bounce.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/ending_room.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/fairies.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/hint_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/npc.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/shop.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/smiths.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/talk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/talkers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/walk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/walkers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/villagers/wizard.cpp
)

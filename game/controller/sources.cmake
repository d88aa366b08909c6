list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/boot.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/boss_followups.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/controller.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/controller_map.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/controller_menus.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/controller_rooms.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/controller_upkeep.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/defaults.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/game_over.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/leave_room.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/message.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/short_screens.cpp
)

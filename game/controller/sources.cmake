list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/boot.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/collect_pause.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/controller.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/cutscene_fades.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/dark_room.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/defaults.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/fade.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/flash.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/game_over.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/leave_room.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/message.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/short_screens.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controller/textures.cpp
)

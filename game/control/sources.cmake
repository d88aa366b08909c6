list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/control/boot.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/collect_pause.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/controller.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/cutscene_fades.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/dark_room.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/defaults.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/fade.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/flash.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/game_over.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/leave_room.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/message.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/short_screens.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/control/textures.cpp
)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/world/autodoors.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/barrier_rope.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/creation_codes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/doors.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/exits.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/faces.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/keys.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/locked_message.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/map_cursor.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/obstacles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/platforms.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/rafts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/world/textures.cpp
)

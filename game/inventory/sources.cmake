list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/inventory/panels.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/inventory/pouch.cpp
)

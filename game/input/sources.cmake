list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/input/obj_controls.cpp
)

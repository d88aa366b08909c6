list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/controls/obj_controls.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controls/verbs.cpp
)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/hazards/hazards.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hazards/spawners.cpp
)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/parents.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/kit.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/kinds.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/walking_kinds.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/throwing_kinds.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/fire_ice_kinds.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/multi_hit_kinds.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/projectiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/walkers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/throwers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/multi_hit.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/flying.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/spawners.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/enemies/heavy.cpp
)

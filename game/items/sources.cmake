list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/items/bomb.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/items/lifeup.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/items/pickups.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/items/quest_items.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/items/rope.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/items/spring.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/items/thrown.cpp
)

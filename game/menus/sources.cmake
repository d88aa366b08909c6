list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/lang.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/menu_items.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/selector.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/menus.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/cheats.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/viewer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menus/viewer_trigger.cpp
)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/boss.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/shots.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/dashvel.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/quibbard.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/brassgar.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/ostrel.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/morvak.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/quolmar.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/hydrake.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bosses/fd_cinderwyrm.cpp
)

list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/credits.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/cutscene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/intro_ending.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/logo_title.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/scene_table.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/story_scenes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/cutscene_fades.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cutscenes/voices.cpp
)

# Fonts and text layout: part of glimstar_gfx (see CMakeLists.txt beside this file).
list(APPEND GFX_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/font.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/text.cpp
)

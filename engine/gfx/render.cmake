# Drawing, views, the application surface and the window: part of glimstar_gfx and
# glimstar_gfx_sdl (see CMakeLists.txt beside this file).
list(APPEND GFX_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/raster.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/png_io.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sprite_art.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gfx.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/draw.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/draw_log.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/display.cpp
  ${CMAKE_SOURCE_DIR}/engine/backend/headless/video_headless.cpp
)
list(APPEND GFX_SDL_SOURCES
  ${CMAKE_SOURCE_DIR}/engine/backend/sdl/window_sdl.cpp
)

# The window's event pump feeds the input service's SDL side. The libraries are made after this
# file is read, so the link is added once the folder is done.
function(_glimstar_render_link_input)
  if(TARGET glimstar_gfx_sdl AND TARGET glimstar_input_sdl)
    target_link_libraries(glimstar_gfx_sdl PUBLIC glimstar_input_sdl)
  endif()
endfunction()
cmake_language(DEFER CALL _glimstar_render_link_input)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# What every room may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)

# What only the engine may use.
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET
    glesv2 freetype2 harfbuzz fribidi fontconfig bullet openal libcurl libavformat libavcodec libavutil libswscale)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(engine-libraries INTERFACE)
target_include_directories(engine-libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(engine-libraries INTERFACE PkgConfig::Sdl PkgConfig::Wrapped Recast Detour DetourTileCache)

# Threads' own flag would make the programs' precompiled header differ from the game's.
set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")

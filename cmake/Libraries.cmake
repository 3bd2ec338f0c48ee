find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)

# Vectors start at zero and rotations at the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 bullet theoradec ogg vorbisfile freetype2 stb libplist-2.0 libcurl openssl zlib liblzma)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

# What only the engine may see.
add_library(engine-libraries INTERFACE)
target_link_libraries(engine-libraries INTERFACE
    PkgConfig::platform ${RECAST_LIBRARY} ${DETOUR_LIBRARY} ${DETOUR_CROWD_LIBRARY} ${TINYGLTF_LIBRARY})

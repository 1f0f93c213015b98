# Every library is a Debian package; tools/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Freetype REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)

# The libraries whose code the compiler puts into the program, from their headers, and whose licences ask that their
# notices go with it; the rest are linked as the system's shared libraries. The notices come from the packages' own
# copyright files, so the build stops where one is missing.
set(compiled_in_packages nlohmann-json3-dev libglm-dev libfmt-dev)
set(compiled_in_copyrights)
foreach(package IN LISTS compiled_in_packages)
    find_file(${package}_COPYRIGHT copyright PATHS /usr/share/doc/${package} NO_DEFAULT_PATH REQUIRED)
    list(APPEND compiled_in_copyrights ${${package}_COPYRIGHT})
endforeach()

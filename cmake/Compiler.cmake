# Language level, warnings and the tools that keep the build quick.
option(TIDEBRICK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
# On in the presets, and so in ./play and ./check; off for a distribution, whose newer compiler may warn of new things.
option(TIDEBRICK_WERROR "Fail the build on any warning" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# No fused multiply-add: a float stays a float, so a game plays the same on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(TIDEBRICK_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict) # GCC 12 reports "text" + std::string as an overlapping copy
endif()

add_compile_definitions(GLM_FORCE_CTOR_INIT) # vectors start at zero, rotations and matrices at identity

if(TIDEBRICK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized) # which GCC reports wrongly beside the sanitizers
    endif()
endif()

# A launcher or a linker that the packager gives is used as given; else ccache and mold where they are installed.
# -DCCACHE=OFF and -DMOLD=OFF go without them.
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(CCACHE ccache)
    if(CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
    endif()
endif()
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(linker_flags)
foreach(flags CXX_FLAGS EXE_LINKER_FLAGS SHARED_LINKER_FLAGS MODULE_LINKER_FLAGS)
    string(APPEND linker_flags " ${CMAKE_${flags}} ${CMAKE_${flags}_${build_type}}")
endforeach()
if(NOT linker_flags MATCHES "-fuse-ld=|--ld-path=")
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

if(TIDEBRICK_SANITIZE)
    add_library(sanitizer_settings OBJECT tools/Sanitizers.cpp)
    link_libraries(sanitizer_settings)
endif()

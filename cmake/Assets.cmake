# Builds the folder "assets" beside the programs: sprites are rasterised, sounds are played, the rest is copied.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(XMLLINT xmllint REQUIRED)
find_program(SOX sox REQUIRED)
find_file(GAME_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand REQUIRED)
find_file(GAME_FONT_COPYRIGHT copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH REQUIRED)

set(assets_in ${PROJECT_SOURCE_DIR}/assets)
set(assets_out ${PROJECT_BINARY_DIR}/assets)
set(sprite_scale 2) # texels per canvas unit

# The font's licence asks that its notice and text go wherever the font goes.
set(built_assets ${assets_out}/Fonts/Quicksand-Bold.ttf ${assets_out}/Fonts/OFL.txt)
add_custom_command(OUTPUT ${assets_out}/Fonts/Quicksand-Bold.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${assets_out}/Fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${GAME_FONT} ${assets_out}/Fonts/Quicksand-Bold.ttf)
add_custom_command(OUTPUT ${assets_out}/Fonts/OFL.txt
    COMMAND ${CMAKE_COMMAND} -DCOPYRIGHTS=${GAME_FONT_COPYRIGHT} -DOUTPUT=${assets_out}/Fonts/OFL.txt
        -P ${PROJECT_SOURCE_DIR}/cmake/Notices.cmake
    DEPENDS ${GAME_FONT_COPYRIGHT} ${PROJECT_SOURCE_DIR}/cmake/Notices.cmake VERBATIM)

add_executable(score tools/score/main.cpp tools/score/Score.cpp)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${assets_in} ${assets_in}/*)

# Drawings are shared by sprites and are not sprites themselves. The rasteriser refuses to read files above a
# sprite's own folder, so xmllint resolves the includes first.
file(GLOB drawings ${assets_in}/Atlas/_drawings/*.svg)
list(FILTER asset_files EXCLUDE REGEX "^Atlas/_drawings/")

foreach(file IN LISTS asset_files)
    set(source ${assets_in}/${file})
    set(tools)
    if(file MATCHES "^(.*)\\.svg$")
        set(output ${assets_out}/${CMAKE_MATCH_1}.png)
        set(command ${XMLLINT} --xinclude --output ${output}.svg ${source}
            COMMAND ${RSVG_CONVERT} --zoom ${sprite_scale} --output ${output} ${output}.svg
            COMMAND rm ${output}.svg)
        list(APPEND source ${drawings})
    elseif(file MATCHES "^(.*)\\.score$")
        set(output ${assets_out}/${CMAKE_MATCH_1}.ogg)
        set(tools score)
        set(command score ${source} ${output}.f32 ${output}.effects
            COMMAND ${SOX} -R --effects-file ${output}.effects -r 44100 -c 2 ${output}.f32 -C 4 ${output}
            COMMAND rm ${output}.f32 ${output}.effects)
    else()
        set(output ${assets_out}/${file})
        set(command cp ${source} ${output})
    endif()
    # Ninja makes the folder of each output, make does not.
    cmake_path(GET output PARENT_PATH folder)
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E make_directory ${folder} COMMAND ${command}
        DEPENDS ${source} ${tools} VERBATIM)
    list(APPEND built_assets ${output})
endforeach()

add_custom_target(assets ALL DEPENDS ${built_assets})

# What "cmake --install" lays out. The game finds its assets relative to itself, so the whole can be moved.
install(TARGETS tidebrick DESTINATION bin)
install(DIRECTORY ${assets_out} DESTINATION share/tidebrick)
install(FILES packaging/THIRD-PARTY DESTINATION share/doc/tidebrick)

# The desktop's entry, the software centres' page, and the manual; the last two give the version and its date.
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(packaging/tidebrick.metainfo.xml.in ${packaging_out}/tidebrick.metainfo.xml @ONLY)
configure_file(packaging/tidebrick.6.in ${packaging_out}/tidebrick.6 @ONLY)
install(FILES packaging/tidebrick.desktop DESTINATION share/applications)
install(FILES ${packaging_out}/tidebrick.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging_out}/tidebrick.6 DESTINATION share/man/man6)

# The icon in the sizes that desktops look for, and as drawn, all from the one drawing of the window's icon.
set(icon_sizes 16 32 48 64 128 256 512) # pixels
set(icons_out ${packaging_out}/icons/hicolor)
set(icon_drawing ${icons_out}/scalable/apps/tidebrick.svg)
add_custom_command(OUTPUT ${icon_drawing}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icons_out}/scalable/apps
    COMMAND ${XMLLINT} --xinclude --output ${icon_drawing} ${assets_in}/Atlas/app/icon.svg
    DEPENDS ${assets_in}/Atlas/app/icon.svg ${drawings} VERBATIM)
set(icons ${icon_drawing})
foreach(size IN LISTS icon_sizes)
    set(icon ${icons_out}/${size}x${size}/apps/tidebrick.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icons_out}/${size}x${size}/apps
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${icon_drawing}
        DEPENDS ${icon_drawing} VERBATIM)
    list(APPEND icons ${icon})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
install(DIRECTORY ${icons_out} DESTINATION share/icons)

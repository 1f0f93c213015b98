# What "cmake --install" lays out, in the folders that GNUInstallDirs names, so that a distribution can move the
# program and its data (say to games/ and share/games/). The game finds its assets by a path relative to its own folder,
# so the whole can be moved too.
include(GNUInstallDirs)
set(data_folder ${CMAKE_INSTALL_DATADIR}/tidebrick)
file(RELATIVE_PATH assets_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tidebrick/assets)
target_compile_definitions(tidebrick PRIVATE TIDEBRICK_INSTALLED_ASSETS="${assets_from_program}")
install(TARGETS tidebrick DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${assets_out} DESTINATION ${data_folder})

# The notices of what others made: the font's, and those of the libraries compiled into the program.
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${packaging_out}/THIRD-PARTY
    COMMAND ${CMAKE_COMMAND} -DPREFACE=${PROJECT_SOURCE_DIR}/packaging/THIRD-PARTY "-DCOPYRIGHTS=${compiled_in_copyrights}"
        -DOUTPUT=${packaging_out}/THIRD-PARTY -P ${PROJECT_SOURCE_DIR}/cmake/Notices.cmake
    DEPENDS packaging/THIRD-PARTY ${compiled_in_copyrights} ${PROJECT_SOURCE_DIR}/cmake/Notices.cmake VERBATIM)
add_custom_target(notices ALL DEPENDS ${packaging_out}/THIRD-PARTY)
install(FILES ${packaging_out}/THIRD-PARTY DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The desktop's entry, the software centres' page, and the manual; the last two give the version and its date.
configure_file(packaging/tidebrick.metainfo.xml.in ${packaging_out}/tidebrick.metainfo.xml @ONLY)
configure_file(packaging/tidebrick.6.in ${packaging_out}/tidebrick.6 @ONLY)
install(FILES packaging/tidebrick.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${packaging_out}/tidebrick.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${packaging_out}/tidebrick.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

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
install(DIRECTORY ${icons_out} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)

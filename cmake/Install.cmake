# What "cmake --install" lays out. The game finds its assets relative to itself, so the whole can be moved.
install(TARGETS tidebrick DESTINATION bin)
install(DIRECTORY ${assets_out} DESTINATION share/tidebrick)
install(FILES packaging/tidebrick.desktop DESTINATION share/applications)
install(FILES ${assets_out}/Atlas/app/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME tidebrick.png)

# What `cmake --install` puts into a prefix. The game looks in ../share/tavorin from its own folder
# (platform::shippedFolder), so those two paths are fixed and the prefix can be moved.

install(TARGETS tavorin DESTINATION bin)
install(DIRECTORY assets DESTINATION share/tavorin)
install(FILES ${PROJECT_BINARY_DIR}/levels.db DESTINATION share/tavorin)
install(FILES assets/Textures/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tavorin.svg)

# The entry names the program in full, as bin need not be on the PATH. --prefix is known only now.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/tavorin\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/tavorin.desktop.in\" \"${PROJECT_BINARY_DIR}/tavorin.desktop\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/tavorin.desktop DESTINATION share/applications)

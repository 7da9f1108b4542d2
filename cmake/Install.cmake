# What `cmake --install` puts into a prefix, in the folders that GNUInstallDirs names. The game finds its
# shared folder from its own (platform::shippedFolder), so the prefix can be moved.

set(sharedFolder ${CMAKE_INSTALL_DATADIR}/tavorin)
install(TARGETS tavorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets DESTINATION ${sharedFolder})
install(FILES ${PROJECT_BINARY_DIR}/levels.db DESTINATION ${sharedFolder})
install(FILES assets/Textures/app-icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tavorin.svg)

# The entry names the program in full, as its folder need not be on the PATH. --prefix is known only now.
install(CODE "
    set(folder \"${CMAKE_INSTALL_BINDIR}\")
    if(NOT IS_ABSOLUTE \"\${folder}\")
        set(folder \"\${CMAKE_INSTALL_PREFIX}/\${folder}\")
    endif()
    get_filename_component(program \"\${folder}/tavorin\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/tavorin.desktop.in\" \"${PROJECT_BINARY_DIR}/tavorin.desktop\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/tavorin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

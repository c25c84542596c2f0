# The desktop entry and the icon, drawn from desktop/skerrow.svg at the sizes that desktops look for.
find_program(SKERROW_TOOL_rsvg rsvg-convert REQUIRED)

set(icon_source "${PROJECT_SOURCE_DIR}/desktop/skerrow.svg")
set(icon_theme "${PROJECT_BINARY_DIR}/icons/hicolor")
set(icon_files)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    set(icon "${icon_theme}/${size}x${size}/apps/skerrow.png")
    add_custom_command(OUTPUT "${icon}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${icon_theme}/${size}x${size}/apps"
        COMMAND "${SKERROW_TOOL_rsvg}" --width ${size} --height ${size} --output "${icon}" "${icon_source}"
        DEPENDS "${icon_source}"
        VERBATIM)
    list(APPEND icon_files "${icon}")
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_files})
# The game is what ./play builds, and an install after it must find the icons drawn.
add_dependencies(skerrow icons)

# The entry names the installed program by its full path, which is known only once the prefix has been given, so that
# a menu starts the game even where the prefix's bin/ is not on the PATH.
install(CODE "set(SKERROW_DESKTOP_ENTRY \"${PROJECT_SOURCE_DIR}/desktop/skerrow.desktop\")")
install(SCRIPT cmake/InstallDesktopEntry.cmake)
install(FILES "${icon_source}" DESTINATION share/icons/hicolor/scalable/apps)
install(DIRECTORY "${icon_theme}" DESTINATION share/icons)

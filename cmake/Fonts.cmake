# The fonts that content/settings/theme.yaml names come from system packages, and are copied beside the generated content.
foreach(font Cabin-SemiBold.otf Vollkorn-ExtraBold.ttf)
    find_file(Font_${font} ${font} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/cabin truetype/vollkorn OTF TTF)
    configure_file(${Font_${font}} ${CMAKE_BINARY_DIR}/generated/fonts/${font} COPYONLY)
endforeach()

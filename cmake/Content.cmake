# Programs find their files in ../share/skerrow, both when installed and in the build folder, where links stand in.
set(share ${CMAKE_BINARY_DIR}/share/skerrow)
file(MAKE_DIRECTORY ${share} ${CMAKE_BINARY_DIR}/generated)
file(RELATIVE_PATH content_link ${share} ${PROJECT_SOURCE_DIR}/content)
file(CREATE_LINK ${content_link} ${share}/content SYMBOLIC)
file(CREATE_LINK ../../generated ${share}/generated SYMBOLIC)

# Whatever is made from content at build time becomes a dependency of this target.
add_custom_target(content)

if(TARGET skerrow)
    install(TARGETS skerrow)
endif()
install(DIRECTORY content ${CMAKE_BINARY_DIR}/generated DESTINATION share/skerrow)

# Renders every book under content/audio into <build dir>/generated/audio. See docs/sound.md.
foreach(tool IN ITEMS sox abc2midi fluidsynth)
    find_program(SKERROW_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(SKERROW_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
set(SKERROW_AUDIO_CACHE "$ENV{HOME}/.cache/skerrow/audio" CACHE PATH
    "Where build trees share rendered audio; empty for no sharing")

set(audio_sources "${PROJECT_SOURCE_DIR}/content/audio")
set(audio_clips "${PROJECT_BINARY_DIR}/generated/audio")
set(audio_renderer "${PROJECT_SOURCE_DIR}/scripts/render-audio")
file(GLOB_RECURSE audio_books CONFIGURE_DEPENDS RELATIVE "${audio_sources}"
    "${audio_sources}/*.abc" "${audio_sources}/*.sox")

set(audio_stamps)
foreach(book IN LISTS audio_books)
    cmake_path(REMOVE_EXTENSION book OUTPUT_VARIABLE folder)
    set(stamp "${audio_clips}/${folder}.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${audio_renderer}" "${audio_sources}/${book}" "${audio_clips}/${folder}"
            "${SKERROW_SOUNDFONT}" "${SKERROW_AUDIO_CACHE}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS "${audio_sources}/${book}" "${audio_renderer}"
        COMMENT "Rendering ${book}"
        VERBATIM)
    list(APPEND audio_stamps "${stamp}")
endforeach()

add_custom_target(audio ALL DEPENDS ${audio_stamps})
add_dependencies(content audio)

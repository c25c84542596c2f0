if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: it destroys temporaries in a "
        "co_await expression twice. Build with clang 19, for example through `cmake --preset release`.")
endif()

option(SKERROW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Contraction stays off so that a seed gives the same run on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-range-loop-construct -Werror -ffp-contract=off -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-pthread)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    # Each segment on a page of its own: with packed segments this mold can start the read-only-after-relocation
    # range a few bytes into an unmapped page, and the loader then refuses the program.
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

if(SKERROW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(SKERROW_SANITIZE)
    add_link_options(-fsanitize=address,undefined LINKER:--export-dynamic-symbol=dlclose)
endif()

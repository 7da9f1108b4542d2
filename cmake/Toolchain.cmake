# Language level, warnings, sanitizers and build accelerators for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# -Wrestrict misfires inside std::string on GCC 12. Without contraction, a seed plays the same game on
# every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Off by default, so that the warnings of a newer compiler do not break a packager's build.
option(TAVORIN_WERROR "Treat compiler warnings as errors, as the presets and CI do" OFF)
if(TAVORIN_WERROR)
    add_compile_options(-Werror)
endif()

set(TAVORIN_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(TAVORIN_SANITIZE)
    add_compile_options(-fsanitize=${TAVORIN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -O1 -g1 $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TAVORIN_SANITIZE})
    # Clang 14 cannot emit the function-type check of a coroutine beside the fuzzer's coverage.
    if(TAVORIN_SANITIZE MATCHES "fuzzer")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Compiler settings for every target, JUCE's included.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# With visible symbols, one plug-in would be handed another's statics inside a host.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# These let loops vectorise and change no result. -ffast-math would remove the checks for non-finite values.
add_compile_options(-fno-math-errno -fno-trapping-math)

# Compile through ccache where it is installed, in each language for which the user names no launcher of their own. An
# empty one, -DCMAKE_CXX_COMPILER_LAUNCHER=, compiles without.
find_program(CCACHE ccache)

if(CCACHE)
    include(${CMAKE_CURRENT_LIST_DIR}/CcacheLauncher.cmake)
    tsq_write_ccache_launcher("${PROJECT_BINARY_DIR}/ccache-launcher" "${CCACHE}" "${PROJECT_SOURCE_DIR}")

    foreach(language C CXX)
        if(NOT DEFINED CMAKE_${language}_COMPILER_LAUNCHER)
            set(CMAKE_${language}_COMPILER_LAUNCHER "${PROJECT_BINARY_DIR}/ccache-launcher")
        endif()
    endforeach()
endif()

if(TSQ_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -DNDEBUG")
    add_compile_options(-fsanitize=${TSQ_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TSQ_SANITIZE})
endif()

# What our own code is compiled with, and JUCE's is not.
add_library(tsq_options INTERFACE)
target_include_directories(tsq_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(tsq_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Woverloaded-virtual
    -Wno-missing-field-initializers $<$<BOOL:${TSQ_WARNINGS_AS_ERRORS}>:-Werror>)

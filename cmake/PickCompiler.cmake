# Included before project(): Clang 19 and ccache are used where present, unless the caller chose otherwise.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(VELMORA_CLANG clang++-19)
    if(VELMORA_CLANG)
        set(CMAKE_CXX_COMPILER ${VELMORA_CLANG})
    endif()
endif()

find_program(VELMORA_CCACHE ccache)
if(VELMORA_CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VELMORA_CCACHE})
endif()

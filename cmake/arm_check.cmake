# The target "arm_check" compiles src/ for the real board's 32-bit ARM processor. Nothing is linked:
# that would take the board's own platform library.

find_program(ARM_COMPILER arm-linux-gnueabihf-g++)
if(NOT ARM_COMPILER)
    return()
endif()

get_directory_property(flags COMPILE_OPTIONS)
list(APPEND flags -std=c++20 -O2 -Wno-psabi -I${CMAKE_SOURCE_DIR}/src -I${HMI_GENERATED_DIR})
# The libraries' headers are the same for every processor.
foreach(folder IN LISTS FONT_LIBRARIES_INCLUDE_DIRS PNG_INCLUDE_DIRS)
    list(APPEND flags -idirafter${folder})
endforeach()

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} src/*.cpp)
set(objects)
foreach(source IN LISTS sources)
    set(object ${CMAKE_BINARY_DIR}/arm/${source}.o)
    add_custom_command(OUTPUT ${object}
                       COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${ARM_COMPILER} ${flags}
                               -MD -MF ${object}.d -o ${object} -c ${CMAKE_SOURCE_DIR}/${source}
                       DEPENDS ${source}
                       DEPFILE ${object}.d
                       COMMENT "Compiling ${source} for ARM")
    list(APPEND objects ${object})
endforeach()

add_custom_target(arm_check DEPENDS ${objects})
add_dependencies(arm_check hmi_texts)

# Shared build helpers.

# Warnings used by every target of the project.
function(cerulvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# The computing core must never see a widget or painting header: its sources are scanned at
# configure time and on every build, and an include of a GUI module is a build error.
function(cerulvane_forbid_gui_includes target dir)
    add_custom_target(${target}_gui_guard
        COMMAND ${CMAKE_COMMAND} -DSCAN_DIR=${dir} -P ${CMAKE_SOURCE_DIR}/cmake/ForbidGuiIncludes.cmake
        COMMENT "Checking that the computing core includes no GUI header"
        VERBATIM)
    add_dependencies(${target} ${target}_gui_guard)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSCAN_DIR=${dir}
                    -P ${CMAKE_SOURCE_DIR}/cmake/ForbidGuiIncludes.cmake
                    RESULT_VARIABLE guard_result)
    if(NOT guard_result EQUAL 0)
        message(FATAL_ERROR "The computing core includes a GUI header")
    endif()
endfunction()

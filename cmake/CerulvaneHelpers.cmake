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

# Build speed. The headers every file of a library parses again (Qt, the standard library,
# GoogleTest) are compiled once per library (cmake/pch). Turn it off to check that every file
# includes what it uses.
option(CERULVANE_PCH "Precompile the common headers" ON)

# kind: core, gui, test_core or test_gui (cmake/pch/<kind>.h). The first library of a kind
# compiles the header; the others of that kind reuse it (same flags: only macros that the
# header never sees differ).
function(cerulvane_precompile target kind)
    if(NOT CERULVANE_PCH)
        return()
    endif()
    get_property(owner GLOBAL PROPERTY CERULVANE_PCH_${kind})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${kind}.h)
        set_property(GLOBAL PROPERTY CERULVANE_PCH_${kind} ${target})
    endif()
endfunction()

# Extra compile options for the code the tests need built but not fast: the windows and their
# test programs (./test.sh compiles them unoptimised, which cuts their compile time by about a
# fifth and leaves their tests' run time as it was; the computing core and its tests, whose
# brute-force checks run several times slower unoptimised, keep the build type's flags).
set(CERULVANE_LIGHT_FLAGS "" CACHE STRING "Compile options of the windows and of their test programs")

# Unity builds: the files of a target are compiled together in batches, so the common headers
# are parsed once per batch instead of once per file. Helpers private to one file must then
# have names no other file of the target uses (tests: a namespace named after the file).
option(CERULVANE_UNITY "Compile the files of each library and of each test program together" ON)

# batch: files per translation unit (0: the whole target in one). A library's batches never
# mix folders, so a new file only moves the batches of its own folder; a file that opens a
# namespace for the whole file (a top-level using-directive) is compiled on its own.
function(cerulvane_unity target batch)
    if(NOT CERULVANE_UNITY)
        return()
    endif()
    if(batch EQUAL 0)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    list(SORT sources)
    set(seen_dirs "")
    foreach(src IN LISTS sources)
        if(NOT src MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(src ${src} ABSOLUTE BASE_DIR ${source_dir})
        file(READ ${src} text)
        if(text MATCHES "\nusing namespace [A-Za-z_:]+;")
            set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            continue()
        endif()
        get_filename_component(dir ${src} DIRECTORY)
        file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR} ${dir})
        string(MAKE_C_IDENTIFIER "${dir}" key)
        if(NOT key IN_LIST seen_dirs)
            list(APPEND seen_dirs ${key})
            set(count_${key} 0)
        endif()
        math(EXPR chunk "${count_${key}} / ${batch}")
        math(EXPR count_${key} "${count_${key}} + 1")
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${chunk}")
    endforeach()
endfunction()

# A faster linker when one is installed (mold, from scripts/setup.sh). Each segment starts on
# its own page: Debian 12's mold can otherwise place an empty thread-local segment just before
# a page boundary, so that the loader's read-only protection of the relocated data covers an
# unmapped page and the program does not start ("cannot apply additional memory protection").
find_program(CERULVANE_MOLD mold)
if(CERULVANE_MOLD)
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Qt's moc runs only for the targets that declare a Q_OBJECT, Q_GADGET or Q_NAMESPACE in their
# own files: for the others the automatic step would scan every file and compile an empty
# translation unit against the precompiled header. (A target's first Q_OBJECT needs a new
# cmake run, which adding a file does anyway.) Those that need it run moc through
# cmake/moc.sh.in, which hides Qt's own include folders from it. Called once, after every target is defined.
function(cerulvane_moc_where_needed dir)
    set(lean_moc ${CMAKE_BINARY_DIR}/cerulvane-moc.sh)
    get_target_property(CERULVANE_QT_MOC Qt6::moc LOCATION)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/moc.sh.in ${lean_moc} @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                         WORLD_READ WORLD_EXECUTE)
    cerulvane_moc_targets(${dir} ${lean_moc})
endfunction()

function(cerulvane_moc_targets dir lean_moc)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        cerulvane_moc_targets(${sub} ${lean_moc})
    endforeach()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(automoc ${target} AUTOMOC)
        if(NOT automoc)
            continue()
        endif()
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        set(needed OFF)
        foreach(src IN LISTS sources)
            if(NOT src MATCHES "\\.(cpp|h)$" OR src MATCHES "^\\$<")
                continue()
            endif()
            get_filename_component(src ${src} ABSOLUTE BASE_DIR ${source_dir})
            string(REGEX REPLACE "\\.cpp$" ".h" header ${src})
            foreach(file IN ITEMS ${src} ${header})
                if(EXISTS ${file})
                    file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
                    if(hits)
                        set(needed ON)
                        break()
                    endif()
                endif()
            endforeach()
            if(needed)
                break()
            endif()
        endforeach()
        if(needed)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${lean_moc})
        else()
            set_target_properties(${target} PROPERTIES AUTOMOC OFF)
        endif()
    endforeach()
endfunction()

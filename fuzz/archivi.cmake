# libFuzzer targets over the file readers: the archive of each game with the statistics the
# archive window computes on it, the user tables and the settings file. The whole core is
# built once with the sanitizers for them. Included by CMakeLists.txt; run by scripts/fuzz.sh.
file(GLOB_RECURSE ENGINE_FUZZ_SOURCES ${SRC}/*.cpp)
add_library(engine_fuzz_objects STATIC ${ENGINE_FUZZ_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/cartellafuzz.cpp)
target_include_directories(engine_fuzz_objects PUBLIC ${SRC})
target_link_libraries(engine_fuzz_objects PUBLIC Qt6::Core)
target_compile_options(engine_fuzz_objects PUBLIC -fsanitize=fuzzer-no-link,address -g -O1)
target_compile_definitions(engine_fuzz_objects PUBLIC
    CERULVANE_VERSION_MAJOR=0 CERULVANE_VERSION_MINOR=0 CERULVANE_VERSION_PATCH=0)

set(ARCHIVI_FUZZ "")
foreach(pair lotto:0 superenalotto:1 svt:3 vincicasa:4 eurojackpot:5 winforlife:6 millionday:7)
    string(REPLACE ":" ";" parts ${pair})
    list(GET parts 0 nome)
    list(GET parts 1 gioco)
    add_executable(archivio_${nome}_fuzz archivio_fuzz.cpp)
    target_compile_definitions(archivio_${nome}_fuzz PRIVATE GIOCO=${gioco})
    list(APPEND ARCHIVI_FUZZ archivio_${nome}_fuzz)
endforeach()
add_executable(tabelle_fuzz tabelle_fuzz.cpp)
add_executable(ini_fuzz ini_fuzz.cpp)
foreach(target ${ARCHIVI_FUZZ} tabelle_fuzz ini_fuzz)
    target_link_libraries(${target} PRIVATE engine_fuzz_objects)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address)
endforeach()

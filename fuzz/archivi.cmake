# libFuzzer targets over the file readers: the archive of each game with the statistics the
# archive window computes on it, the user tables, the settings file, and the system, matrix
# and filter files and the progression file, on the core built with the sanitizers
# (CMakeLists.txt). Run by scripts/fuzzletture.sh.
set(ARCHIVI_FUZZ "")
foreach(pair lotto:0 superenalotto:1 svt:3 vincicasa:4 eurojackpot:5 winforlife:6 millionday:7)
    string(REPLACE ":" ";" parts ${pair})
    list(GET parts 0 nome)
    list(GET parts 1 gioco)
    add_executable(archivio_${nome}_fuzz archivio_gioco_fuzz.cpp)
    target_compile_definitions(archivio_${nome}_fuzz PRIVATE GIOCO=${gioco})
    list(APPEND ARCHIVI_FUZZ archivio_${nome}_fuzz)
endforeach()
add_executable(tabelle_fuzz tabelle_fuzz.cpp)
add_executable(ini_fuzz ini_fuzz.cpp)
add_executable(sistema_fuzz sistema_fuzz.cpp)
add_executable(matrice_fuzz matrice_fuzz.cpp)
add_executable(filtro_fuzz filtro_fuzz.cpp)
add_executable(progressione_fuzz progressione_fuzz.cpp)
set(LETTURE_FUZZ tabelle_fuzz ini_fuzz sistema_fuzz matrice_fuzz filtro_fuzz progressione_fuzz)
foreach(target ${ARCHIVI_FUZZ} ${LETTURE_FUZZ})
    target_link_libraries(${target} PRIVATE engine_fuzz_objects)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,${FUZZ_SANITIZERS})
endforeach()
# The one-game archive targets are a line each; the others share the core's precompiled header.
foreach(target ${LETTURE_FUZZ})
    target_precompile_headers(${target} REUSE_FROM engine_fuzz_objects)
endforeach()

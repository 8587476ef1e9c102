set(data ${CMAKE_SOURCE_DIR}/data)
set(fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures/localvalues)
add_fuzz_target(berufe SOURCES fuzz_berufe.cpp LIBS velk_creation SEEDS ${data}/Daten/berufe.dat)
add_fuzz_target(regmod SOURCES fuzz_regmod.cpp LIBS velk_creation
    SEEDS ${data}/Regmod ${fixtures}/sorted/Regmod)
add_fuzz_target(kriegerakademie SOURCES fuzz_kriegerakademie.cpp LIBS velk_creation
    SEEDS ${data}/KriegerAka ${fixtures}/sorted/KriegerAka)
add_fuzz_target(magierakademie SOURCES fuzz_magierakademie.cpp LIBS velk_creation
    SEEDS ${data}/MagierAka ${fixtures}/sorted/MagierAka)

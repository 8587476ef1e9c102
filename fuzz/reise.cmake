add_fuzz_target(feiertage SOURCES fuzz_feiertage.cpp LIBS velk_reise
    SEEDS ${CMAKE_SOURCE_DIR}/data/Daten/feiertage.dat ${CMAKE_SOURCE_DIR}/data/Daten/termine.dat)
add_fuzz_target(ereignisse SOURCES fuzz_ereignisse.cpp LIBS velk_reise
    SEEDS ${CMAKE_SOURCE_DIR}/data/Daten/stadt.dat ${CMAKE_SOURCE_DIR}/data/Daten/wildnis.dat)

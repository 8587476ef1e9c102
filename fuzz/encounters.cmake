add_fuzz_target(begegnungen SOURCES fuzz_begegnungen.cpp LIBS velk_encounters
    SEEDS ${CMAKE_SOURCE_DIR}/data/Daten/begegnungen.dat ${CMAKE_SOURCE_DIR}/tests/fixtures/begegnungen)

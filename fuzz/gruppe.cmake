add_fuzz_target(gruppe SOURCES fuzz_gruppe.cpp LIBS velk_gruppe
    SEEDS ${CMAKE_SOURCE_DIR}/data/Daten/gruppe.dat ${CMAKE_SOURCE_DIR}/tests/fixtures/gruppe)

add_fuzz_target(kraut SOURCES fuzz_kraut.cpp LIBS velk_wildnis
    SEEDS ${CMAKE_SOURCE_DIR}/data/Daten/kraut.dat ${CMAKE_SOURCE_DIR}/tests/fixtures/kraut)

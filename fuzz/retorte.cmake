# The input split at NUL bytes into zauber.dat, talente.dat and städte.dat.
add_fuzz_target(bookdata SOURCES fuzz_bookdata.cpp LIBS velk_retorte
    SEEDS ${CMAKE_SOURCE_DIR}/tests/fixtures/bookdata)
add_fuzz_target(namefile SOURCES fuzz_namefile.cpp LIBS velk_names
    SEEDS ${CMAKE_SOURCE_DIR}/data/Namen)
add_fuzz_target(persontype SOURCES fuzz_persontype.cpp LIBS velk_retorte
    SEEDS ${CMAKE_SOURCE_DIR}/data/Daten ${CMAKE_SOURCE_DIR}/tests/fixtures/persontype)

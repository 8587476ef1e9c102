# The input split at NUL bytes into zauber.dat, talente.dat and städte.dat.
add_fuzz_target(bookdata SOURCES fuzz_bookdata.cpp LIBS velk_retorte
    SEEDS ${CMAKE_SOURCE_DIR}/tests/fixtures/bookdata)

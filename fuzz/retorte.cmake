# The input split at NUL bytes into zauber.dat, talente.dat and städte.dat.
add_fuzz_target(bookdata SOURCES fuzz_bookdata.cpp LIBS velk_retorte
    SEEDS ${CMAKE_SOURCE_DIR}/tests/fixtures/bookdata)
add_fuzz_target(namefile SOURCES fuzz_namefile.cpp LIBS velk_names
    SEEDS ${CMAKE_SOURCE_DIR}/data/Namen)
add_fuzz_target(persontype SOURCES fuzz_persontype.cpp LIBS velk_retorte
    SEEDS ${CMAKE_SOURCE_DIR}/data/Daten ${CMAKE_SOURCE_DIR}/tests/fixtures/persontype)
# velk verschluesseln|entschluesseln: the key, NUL, the text.
add_fuzz_target(cipher SOURCES fuzz_cipher.cpp LIBS velk_retorte)

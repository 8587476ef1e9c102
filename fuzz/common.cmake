set(data ${CMAKE_SOURCE_DIR}/data)
add_fuzz_target(settings SOURCES fuzz_settings.cpp LIBS velk_common)
add_fuzz_target(hotkeys SOURCES fuzz_hotkeys.cpp LIBS velk_common SEEDS ${data}/tasten.def)
add_fuzz_target(messageroutes SOURCES fuzz_messageroutes.cpp LIBS velk_common
    SEEDS ${data}/Daten/komm.nr)
# The treasure and laboratory generators read the item catalog as well.
add_fuzz_target(itemcatalog SOURCES fuzz_itemcatalog.cpp LIBS velk_retorte
    SEEDS ${data}/Daten/Gegenstände_lokal.dat ${CMAKE_SOURCE_DIR}/tests/fixtures/itemcatalog
          ${CMAKE_SOURCE_DIR}/tests/fixtures/treasure)
# The hero generator's start: the new items merged into the local catalog. Seeds are kept in
# inputs/itemmerge: a state byte, the local file, NUL, the new file.
add_fuzz_target(itemmerge SOURCES fuzz_itemmerge.cpp LIBS velk_common)
add_fuzz_target(dice SOURCES fuzz_dice.cpp LIBS velk_common)

set(data ${CMAKE_SOURCE_DIR}/data)
set(fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures)
add_fuzz_target(catalogs SOURCES fuzz_catalogs.cpp LIBS velk_catalogs
    SEEDS ${data}/Daten ${fixtures}/catalogs)
add_fuzz_target(herotype SOURCES fuzz_herotype.cpp LIBS velk_hero
    SEEDS ${data}/Heldentypen ${fixtures}/herotype)
add_fuzz_target(hero SOURCES fuzz_hero.cpp LIBS velk_hero SEEDS ${data}/Helden ${fixtures}/hero)
# The shipped template is 90 KB, nearly all of it table layout that filling only copies: a run
# on it is slow and its mutations land in the layout. Its marked lines, in pieces below the
# input limit, keep every mark in the seeds at a fraction of the work per input.
set(sheet_seeds ${CMAKE_BINARY_DIR}/fuzz/seeds/herosheet-marks)
file(REMOVE_RECURSE ${sheet_seeds})
file(MAKE_DIRECTORY ${sheet_seeds})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${data}/Vorlagen/Standard.rtf)
file(STRINGS ${data}/Vorlagen/Standard.rtf marked_lines REGEX "!")
set(piece "")
set(piece_no 0)
foreach(line IN LISTS marked_lines)
    string(LENGTH "${piece}${line}" piece_size)
    if(piece_size GREATER 3500)
        file(WRITE ${sheet_seeds}/marks${piece_no}.rtf "${piece}")
        math(EXPR piece_no "${piece_no} + 1")
        set(piece "")
    endif()
    string(APPEND piece "${line}\r\n")
endforeach()
file(WRITE ${sheet_seeds}/marks${piece_no}.rtf "${piece}")
add_fuzz_target(herosheet SOURCES fuzz_herosheet.cpp LIBS velk_hero
    SEEDS ${sheet_seeds} ${fixtures}/herosheet/voll/Vorlagen ARGS -max_len=4096)
add_fuzz_target(birthplaces SOURCES fuzz_birthplaces.cpp LIBS velk_hero
    SEEDS ${fixtures}/birthplaces)
add_fuzz_target(sli SOURCES fuzz_sli.cpp LIBS velk_creation SEEDS ${data}/Sonderfertigkeiten)

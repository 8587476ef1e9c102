set(data ${CMAKE_SOURCE_DIR}/data)
set(fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures)
add_fuzz_target(catalogs SOURCES fuzz_catalogs.cpp LIBS velk_catalogs
    SEEDS ${data}/Daten ${fixtures}/catalogs)
add_fuzz_target(herotype SOURCES fuzz_herotype.cpp LIBS velk_hero
    SEEDS ${data}/Heldentypen ${fixtures}/herotype)
add_fuzz_target(hero SOURCES fuzz_hero.cpp LIBS velk_hero SEEDS ${data}/Helden ${fixtures}/hero)
add_fuzz_target(herosheet SOURCES fuzz_herosheet.cpp LIBS velk_hero SEEDS ${data}/Vorlagen
    ${fixtures}/herosheet/voll/Vorlagen)
add_fuzz_target(birthplaces SOURCES fuzz_birthplaces.cpp LIBS velk_hero
    SEEDS ${fixtures}/birthplaces)

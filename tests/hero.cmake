add_suite_test(tst_herofiles LABEL core SOURCES tst_herofiles.cpp LIBS velk_hero)
add_dependencies(tst_herofiles velk)
add_suite_test(tst_herorules LABEL core SOURCES tst_herorules.cpp LIBS velk_hero)
add_suite_test(tst_herofuzz LABEL core SOURCES tst_herofuzz.cpp LIBS velk_hero)

# Writes data/Heldentypen/*.p42 and data/Helden/Beispielheld.h42 from the shipped catalogs;
# built only on demand: cmake --build BUILD --target make_herotypes, then make_herotypes data
add_executable(make_herotypes EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/make_herotypes.cpp)
target_link_libraries(make_herotypes PRIVATE velk_options velk_hero)

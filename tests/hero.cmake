add_suite_test(tst_herofiles LABEL core SOURCES tst_herofiles.cpp LIBS velk_hero)
add_dependencies(tst_herofiles velk)
add_suite_test(tst_herorules LABEL core SOURCES tst_herorules.cpp LIBS velk_hero)
add_suite_test(tst_herofuzz LABEL core SOURCES tst_herofuzz.cpp LIBS velk_hero)

add_suite_test(tst_herosheet LABEL core SOURCES tst_herosheet.cpp LIBS velk_hero)
add_dependencies(tst_herosheet velk)
add_suite_test(tst_birthplaces LABEL core SOURCES tst_birthplaces.cpp LIBS velk_hero)
add_suite_test(tst_herodocument LABEL core SOURCES tst_herodocument.cpp LIBS velk_hero)

# The equipment page: its rules, its velk steps and its window.
add_suite_test(tst_equipment LABEL core SOURCES tst_equipment.cpp LIBS velk_hero)
add_suite_test(tst_velk_gepaeck LABEL core SOURCES tst_velk_gepaeck.cpp LIBS velk_hero)
add_dependencies(tst_velk_gepaeck velk)

# The equipment page: its rules, its velk steps and its window.
add_suite_test(tst_equipment LABEL core SOURCES tst_equipment.cpp LIBS velk_hero)
add_suite_test(tst_velk_gepaeck LABEL core SOURCES tst_velk_gepaeck.cpp LIBS velk_hero)
add_dependencies(tst_velk_gepaeck velk)
add_suite_test(tst_wiege_gepaeck LABEL gui SOURCES gui/tst_wiege_gepaeck.cpp LIBS wiege_window)
add_dependencies(tst_wiege_gepaeck velk)

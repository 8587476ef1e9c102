# The equipment page: its rules, its velk steps and its window.
add_suite_test(tst_equipment LABEL core SOURCES tst_equipment.cpp LIBS velk_hero)

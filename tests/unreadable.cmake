add_suite_test(tst_unreadable LABEL core SOURCES tst_unreadable.cpp
    LIBS velk_common velk_reise velk_gruppe velk_hero velk_creation)
add_dependencies(tst_unreadable velk)

add_suite_test(tst_conversion LABEL core SOURCES tst_conversion.cpp LIBS velk_metrik)
add_dependencies(tst_conversion velk)
add_suite_test(tst_zapedit LABEL gui SOURCES tst_zapedit.cpp LIBS velk_uikit)
add_suite_test(tst_metrik_window LABEL gui SOURCES gui/tst_metrik_window.cpp LIBS metrik_window)

add_suite_test(tst_wildnis LABEL core SOURCES tst_wildnis.cpp LIBS velk_wildnis)
add_suite_test(tst_wildnis_window LABEL gui SOURCES gui/tst_wildnis_window.cpp LIBS wildnis_window)
add_dependencies(tst_wildnis_window velk)

add_suite_test(tst_wildnis LABEL core SOURCES tst_wildnis.cpp LIBS velk_wildnis)

add_suite_test(tst_names LABEL core SOURCES tst_names.cpp LIBS velk_names)

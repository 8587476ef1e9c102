add_suite_test(tst_textfile LABEL core SOURCES tst_textfile.cpp LIBS velk_common)

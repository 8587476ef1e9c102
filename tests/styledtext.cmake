add_suite_test(tst_styledtext LABEL gui SOURCES tst_styledtext.cpp LIBS velk_uikit)

add_suite_test(tst_bookgen LABEL core SOURCES tst_bookgen.cpp LIBS velk_retorte)

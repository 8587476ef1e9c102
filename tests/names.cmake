add_suite_test(tst_names LABEL core SOURCES tst_names.cpp LIBS velk_names)
add_suite_test(tst_persongen LABEL core SOURCES tst_persongen.cpp LIBS velk_retorte)
add_suite_test(tst_shipped_names LABEL core SOURCES tst_shipped_names.cpp LIBS velk_retorte)

add_suite_test(tst_gruppe LABEL core SOURCES tst_gruppe.cpp LIBS velk_gruppe_import)
add_suite_test(tst_velk_gruppe LABEL core SOURCES tst_velk_gruppe.cpp LIBS velk_gruppe)
add_dependencies(tst_velk_gruppe velk)

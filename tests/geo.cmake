add_suite_test(tst_geodat LABEL core SOURCES tst_geodat.cpp LIBS velk_geo)

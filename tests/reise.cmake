add_suite_test(tst_begegnungen LABEL core SOURCES tst_begegnungen.cpp LIBS velk_encounters)
add_suite_test(tst_feiertage LABEL core SOURCES tst_feiertage.cpp LIBS velk_reise)
add_suite_test(tst_wetter LABEL core SOURCES tst_wetter.cpp LIBS velk_reise)

add_suite_test(tst_velk_args LABEL core SOURCES tst_velk_args.cpp LIBS velk_cliargs)

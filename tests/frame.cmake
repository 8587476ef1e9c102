# The program frame every program runs in: start-up, keys, help, settings at exit.
add_suite_test(tst_programframe LABEL gui SOURCES gui/tst_programframe.cpp LIBS velk_uikit)

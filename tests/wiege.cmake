add_suite_test(tst_wiege_window LABEL gui SOURCES gui/tst_wiege_window.cpp LIBS wiege_window)
add_dependencies(tst_wiege_window velk)
add_suite_test(tst_wiege_advance LABEL gui SOURCES gui/tst_wiege_advance.cpp LIBS wiege_window)
add_dependencies(tst_wiege_advance velk)

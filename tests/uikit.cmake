add_suite_test(tst_framedwindow LABEL gui SOURCES gui/tst_framedwindow.cpp LIBS velk_uikit)
add_suite_test(tst_dialogs LABEL gui SOURCES gui/tst_dialogs.cpp LIBS velk_uikit)

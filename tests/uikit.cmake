add_suite_test(tst_framedwindow LABEL gui SOURCES gui/tst_framedwindow.cpp LIBS velk_uikit)
add_suite_test(tst_dialogs LABEL gui SOURCES gui/tst_dialogs.cpp LIBS velk_uikit)
# The suite's messages as typed signals, through a socket of the test's own.
add_suite_test(tst_suitefollower LABEL ipc SOURCES tst_suitefollower.cpp LIBS velk_uikit)

# Every program's windows on small screens, offscreen with screens of the test's own.
add_suite_test(tst_screens LABEL gui SOURCES gui/tst_screens.cpp
    LIBS metrik_window retorte_window gruppe_window locator_window wildnis_window reise_window
         wiege_window)

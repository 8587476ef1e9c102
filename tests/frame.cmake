# The program frame every program runs in: start-up, keys, help, settings at exit.
add_suite_test(tst_programframe LABEL gui SOURCES gui/tst_programframe.cpp LIBS velk_uikit)
# Under a window manager that draws frames (Xvfb and openbox, skipped without them).
add_suite_test(tst_window_manager LABEL gui SOURCES gui/tst_window_manager.cpp)
add_dependencies(tst_window_manager Metrik)
# Every program at 200 %.
foreach(program Retorte Gruppe Locator Wildnis Reise Wiege)
    add_dependencies(tst_window_manager ${program})
endforeach()

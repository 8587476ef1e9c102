add_suite_test(tst_locator_window LABEL gui SOURCES gui/tst_locator_window.cpp
    LIBS locator_window velk_suite)
target_compile_definitions(tst_locator_window PRIVATE
    SUITE_RECEIVER_PATH="$<TARGET_FILE:suite_receiver>")
add_dependencies(tst_locator_window suite_receiver)

add_suite_test(tst_gruppe_window LABEL gui SOURCES gui/tst_gruppe_window.cpp LIBS gruppe_window)
target_compile_definitions(tst_gruppe_window PRIVATE
    SUITE_RECEIVER_PATH="$<TARGET_FILE:suite_receiver>")
add_dependencies(tst_gruppe_window suite_receiver)

add_suite_test(tst_reise_window LABEL gui SOURCES gui/tst_reise_window.cpp LIBS reise_window)
target_compile_definitions(tst_reise_window PRIVATE
    SUITE_RECEIVER_PATH="$<TARGET_FILE:suite_receiver>"
    VELK_PROGRAM_PATH="$<TARGET_FILE:velk>")
add_dependencies(tst_reise_window suite_receiver velk)

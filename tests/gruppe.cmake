add_suite_test(tst_gruppe LABEL core SOURCES tst_gruppe.cpp LIBS velk_gruppe_import)
add_suite_test(tst_velk_gruppe LABEL core SOURCES tst_velk_gruppe.cpp LIBS velk_gruppe)
add_dependencies(tst_velk_gruppe velk)
add_suite_test(tst_gruppe_window LABEL gui SOURCES gui/tst_gruppe_window.cpp LIBS gruppe_window)
target_compile_definitions(tst_gruppe_window PRIVATE
    SUITE_RECEIVER_PATH="$<TARGET_FILE:suite_receiver>")
add_dependencies(tst_gruppe_window suite_receiver)

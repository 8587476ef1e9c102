# The programs started as processes, as a user starts them.
add_suite_test(tst_programs LABEL ipc SOURCES tst_programs.cpp LIBS velk_suite)
add_dependencies(tst_programs Metrik Locator Retorte Gruppe Reise)

# The programs started as processes, as a user starts them.
add_suite_test(tst_programs LABEL ipc SOURCES tst_programs.cpp LIBS velk_suite)
# One program per line, so programs added side by side merge cleanly.
foreach(program
        Metrik
        Retorte
        Gruppe
        Locator
        Wildnis
        Reise
        Wiege)
    add_dependencies(tst_programs ${program})
endforeach()

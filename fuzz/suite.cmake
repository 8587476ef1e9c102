add_fuzz_target(messageframe SOURCES fuzz_messageframe.cpp LIBS velk_suite)

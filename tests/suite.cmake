add_suite_test(tst_hotkeys LABEL core SOURCES tst_hotkeys.cpp LIBS velk_common)

# A receiving program for the cross-process tests.
add_executable(suite_receiver helpers/suite_receiver.cpp)
target_link_libraries(suite_receiver PRIVATE velk_options velk_suite)
set_target_properties(suite_receiver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

# A peer that does not behave like a suite program.
add_executable(ipc_peer helpers/ipc_peer.cpp)
target_link_libraries(ipc_peer PRIVATE velk_options velk_suite)
set_target_properties(ipc_peer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

add_suite_test(tst_suiteipc LABEL ipc SOURCES tst_suiteipc.cpp LIBS velk_suite velk_common)
target_compile_definitions(tst_suiteipc PRIVATE
    SUITE_RECEIVER_PATH="$<TARGET_FILE:suite_receiver>"
    IPC_PEER_PATH="$<TARGET_FILE:ipc_peer>"
    VELK_PROGRAM_PATH="$<TARGET_FILE:velk>")
add_dependencies(tst_suiteipc suite_receiver ipc_peer velk)

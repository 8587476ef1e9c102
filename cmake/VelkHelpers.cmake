# Shared compile options for every target of the suite.
add_library(velk_options INTERFACE)
target_compile_features(velk_options INTERFACE cxx_std_20)
target_compile_definitions(velk_options INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS)
# Option structs are aggregates with defaults that callers fill only in part.
target_compile_options(velk_options INTERFACE -Wall -Wextra -Wpedantic
    -Wno-missing-field-initializers)
if(VELK_SANITIZE)
    target_compile_options(velk_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(velk_options INTERFACE -fsanitize=address,undefined)
    # Bounds checks in std::array and std::vector: ASan cannot see a read one past a static
    # array that lands in a neighbouring object.
    target_compile_definitions(velk_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
if(VELK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELK_FUZZ needs clang: cmake --preset fuzz")
    endif()
    # Coverage for libFuzzer in every library the targets link.
    target_compile_options(velk_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# velk_library(name SOURCES ... LIBS ...): a static library of src/.
function(velk_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC velk_options ${ARG_LIBS})
endfunction()

# add_suite_program(name SOURCES ... [WINDOWS ...] LIBS ...): one program of the suite, built
# into the base folder and installed into the portable folder. With WINDOWS those sources are the
# program's windows, a static library <name in lower case>_window of their own (so that window
# tests and benchmarks build the real windows) on LIBS and the window kit; SOURCES (main.cpp)
# then link only that library.
function(add_suite_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;WINDOWS;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_WINDOWS)
        string(TOLOWER "${name}_window" window)
        add_library(${window} STATIC ${ARG_WINDOWS})
        target_include_directories(${window} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${window} PUBLIC
            velk_options ${ARG_LIBS} velk_uikit velk_suite velk_common Qt6::Widgets)
        target_link_libraries(${name} PRIVATE velk_options ${window})
    else()
        target_link_libraries(${name} PRIVATE velk_options ${ARG_LIBS})
    endif()
    add_dependencies(${name} velk_data)
    install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# add_suite_test(name LABEL core|gui|ipc SOURCES ... LIBS ...)
function(add_suite_test name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE velk_options Qt6::Test ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        VELK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        VELK_BASE_DIR="${VELK_BASE_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABEL}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
    add_dependencies(${name} velk_data)
endfunction()

# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Built on Linux for Windows: the tests run under Wine, in a prefix made afresh by the first test
# of each run. The window tests and the real-window test get an X server of their own, where
# Wine shows its desktop; the others need none.
set(wine_prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
set(wine ${PROJECT_SOURCE_DIR}/tools/windows/wine.sh ${wine_prefix})
set(x_session ${PROJECT_SOURCE_DIR}/tools/x-session.sh)

add_test(NAME wine_prefix COMMAND ${PROJECT_SOURCE_DIR}/tools/windows/wine-prefix.sh ${wine_prefix})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine LABELS unit)

foreach(test tst_scoring tst_statementbank tst_report tst_startup)
    set_property(TARGET ${test} PROPERTY CROSSCOMPILING_EMULATOR ${wine})
endforeach()
# On the Windows platform plugin: the static Qt has no offscreen one linked in.
set(window_tests tst_geometry tst_flow tst_keyboard tst_windowsfaults)
foreach(test ${window_tests})
    set_property(TARGET ${test} PROPERTY CROSSCOMPILING_EMULATOR ${x_session} ${wine})
endforeach()

add_test(NAME e2e_window
         COMMAND ${x_session} ${CMAKE_CURRENT_SOURCE_DIR}/e2e_window.sh --wine ${wine_prefix}
                 $<TARGET_FILE:zuv> ${CMAKE_CURRENT_SOURCE_DIR}/data/odd-yes-report.txt)
set_tests_properties(e2e_window PROPERTIES TIMEOUT 480 LABELS window)
set_tests_properties(${window_tests} PROPERTIES LABELS window)

# One prefix, one Wine server: one test at a time.
set_tests_properties(tst_scoring tst_statementbank tst_report tst_startup ${window_tests} e2e_window
                     PROPERTIES FIXTURES_REQUIRED wine RUN_SERIAL ON)

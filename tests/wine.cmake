# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Built on Linux for Windows: the tests run under Wine, in a prefix made afresh by the first test
# of each run. The window suites and the real-window tests get an X server of their own, where
# Wine shows its desktop; the others need none.
set(wine_prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
set(wine ${harness}/windows/wine.sh ${wine_prefix})

add_test(NAME wine_prefix COMMAND ${harness}/windows/wine-prefix.sh ${wine_prefix})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine LABELS unit)

foreach(test tst_scoring tst_statementbank tst_report tst_startup)
    set_property(TARGET ${test} PROPERTY CROSSCOMPILING_EMULATOR ${wine})
endforeach()
# On the Windows platform plugin: the static Qt has no offscreen one linked in.
set(window_tests tst_geometry tst_flow tst_keyboard tst_windowsfaults tst_windowslook)
foreach(test ${window_tests})
    set_property(TARGET ${test} PROPERTY CROSSCOMPILING_EMULATOR ${x_session} ${wine})
endforeach()

set(window_scenario_tests)
foreach(scenario ${window_scenarios} starts-without-a-display)
    add_realwindow_test(window_${scenario} 240
        ${x_session} ${realwindow} window --scenario ${scenario} --wine ${wine_prefix}
        --program $<TARGET_FILE:zuv> --expected ${expected_report})
    list(APPEND window_scenario_tests realwindow_window_${scenario})
endforeach()
set_tests_properties(${window_tests} PROPERTIES LABELS realwindow)
# The first prefix plays Windows 10 in light mode; the look's other modes come below.
set_property(TEST tst_windowslook APPEND PROPERTY ENVIRONMENT ZUV_WINDOWS=10 ZUV_MODE=light)

# One prefix, one Wine server: one test at a time.
set_tests_properties(tst_scoring tst_statementbank tst_report tst_startup ${window_tests}
                     ${window_scenario_tests} PROPERTIES FIXTURES_REQUIRED wine RUN_SERIAL ON)

# What Explorer shows of zuv.exe, and what the zip carries, read from Linux.
add_test(NAME windows_package
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_package_test.sh $<TARGET_FILE:zuv>
                 ${PROJECT_BINARY_DIR}/zuv-windows.zip ${PROJECT_VERSION}
                 "${ZUV_DEBIAN_QT_VERSION}")
set_tests_properties(windows_package PROPERTIES LABELS unit)

# The screen's scale, 100 %, 150 % and 200 %: Wine reads it as a prefix's first program starts,
# so each scale has a prefix of its own rather than one switched back and forth between tests.
# The window suites run again at the larger scales; zuv.exe runs at each, photographed by the
# screenshot tool.
foreach(dpi 96 144 192)
    set(prefix ${wine_prefix})
    set(fixture wine)
    if(NOT dpi EQUAL 96)
        set(prefix ${wine_prefix}-${dpi}dpi)
        set(fixture wine_${dpi}dpi)
        add_test(NAME wine_prefix_${dpi}dpi
                 COMMAND ${harness}/windows/wine-prefix.sh ${prefix} dpi=${dpi})
        set_tests_properties(wine_prefix_${dpi}dpi PROPERTIES FIXTURES_SETUP ${fixture} LABELS unit)
        foreach(test tst_geometry tst_flow)
            add_test(NAME ${test}_${dpi}dpi
                     COMMAND ${x_session} ${harness}/windows/wine.sh ${prefix}
                             $<TARGET_FILE:${test}>)
            set_tests_properties(${test}_${dpi}dpi PROPERTIES LABELS realwindow
                                 FIXTURES_REQUIRED ${fixture} RUN_SERIAL ON)
        endforeach()
    endif()
    add_realwindow_test(scale_${dpi}dpi 300
        ${x_session} ${realwindow} scale --wine ${prefix} --dpi ${dpi}
        --program $<TARGET_FILE:zuv> --expected ${expected_report}
        --screenshots $<TARGET_FILE:zuv-screenshots>
        --out ${CMAKE_CURRENT_BINARY_DIR}/screenshots/${dpi}dpi)
    set_tests_properties(realwindow_scale_${dpi}dpi PROPERTIES FIXTURES_REQUIRED ${fixture}
                         RUN_SERIAL ON)
endforeach()

# Windows 10 and 11, each in light and dark mode: the version and the mode hold from a prefix's
# first program on, so each has a prefix of its own; Windows 10 in light mode is the first one.
# In each the look suite, the geometry suite, and zuv.exe's full run and screenshots.
foreach(look 10_dark 11_light 11_dark)
    string(REPLACE "_" ";" settings ${look})
    list(GET settings 0 windows)
    list(GET settings 1 mode)
    set(prefix ${wine_prefix}-win${look})
    set(fixture wine_win${look})
    add_test(NAME wine_prefix_win${look}
             COMMAND ${harness}/windows/wine-prefix.sh ${prefix} windows=${windows} mode=${mode})
    set_tests_properties(wine_prefix_win${look} PROPERTIES FIXTURES_SETUP ${fixture} LABELS unit)
    foreach(test tst_windowslook tst_geometry)
        add_test(NAME ${test}_win${look}
                 COMMAND ${x_session} ${harness}/windows/wine.sh ${prefix} $<TARGET_FILE:${test}>)
        set_tests_properties(${test}_win${look} PROPERTIES LABELS realwindow
                             ENVIRONMENT "ZUV_WINDOWS=${windows};ZUV_MODE=${mode}"
                             FIXTURES_REQUIRED ${fixture} RUN_SERIAL ON)
    endforeach()
    add_realwindow_test(scale_win${look} 300
        ${x_session} ${realwindow} scale --wine ${prefix} --dpi 96
        --program $<TARGET_FILE:zuv> --expected ${expected_report}
        --screenshots $<TARGET_FILE:zuv-screenshots>
        --out ${CMAKE_CURRENT_BINARY_DIR}/screenshots/win${look})
    set_tests_properties(realwindow_scale_win${look} PROPERTIES FIXTURES_REQUIRED ${fixture}
                         RUN_SERIAL ON)
endforeach()

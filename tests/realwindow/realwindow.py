#!/usr/bin/python3 -B
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a user meets it: started as a process on a real X server under a window
manager, driven by pointer clicks and key presses, measured from outside. Run inside
tests/harness/x-session.sh or tests/harness/wayland-session.sh (and
tests/harness/a11y-session.sh for the screen reader and for the native Wayland run); CTest
runs one test, or one of the window's scenarios, a call. With --wine PREFIX the program is the
Windows build, under Wine.

Usage: realwindow.py TEST --program PROGRAM [options]; realwindow.py --help lists them."""

import argparse
import fcntl
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import windowmodel as model
from driver import (AccessibleSession, Native, Session, Wine, eventually, require, run,
                    xdotool)


def text(numbers):
    return " ".join(map(str, numbers))


def dimensions(size):
    return f"{size[0]} x {size[1]}"


# Steps the tests share.

def full_run_by_clicks(s, answer):
    """Every statement answered by clicks through `answer` brings the expected report."""
    print("a full run by clicks writes the expected report.txt")
    answer(1, model.STATEMENTS)
    s.report_is_expected()


def click_exit(s):
    print("«Выход» ends the program with status 0")
    s.click(model.EXIT)
    s.ended_with_status_0()


def full_run_by_keys(s):
    """A freshly launched window run by keys alone, with the focus where the program puts it:
    Space starts and answers «Да» to statement 1, where the focus lands; then Tab and Return
    answer «Нет», Shift+Tab and Space «Да», as in the expected report; from the results box
    Tab reaches «Выход» and Space presses it."""
    if not eventually(s.is_active):
        s.fail("the window never got the keyboard")
    keys = ["space", "space"]
    for n in range(2, model.STATEMENTS + 1):
        keys += ["shift+Tab", "space"] if n % 2 else ["Tab", "Return"]
    s.keys(*keys)
    s.report_is_expected()
    xdotool("key", "Tab", "space")
    s.ended_with_status_0()


def an_earlier_report():
    """A report.txt from an earlier run, and its copy earlier.txt to compare with."""
    Path("report.txt").write_bytes(b"an earlier report\r\n")
    shutil.copy("report.txt", "earlier.txt")


def report_unchanged(s):
    if Path("report.txt").read_bytes() != Path("earlier.txt").read_bytes():
        s.fail("report.txt changed")


def close_box_midway(s, answer):
    """A new window closed by its close box after ten answers: the program ends with status 0,
    and the report.txt of an earlier run stays as it was."""
    print("the close box midway leaves an existing report.txt as it was")
    an_earlier_report()
    s.launch()
    s.click_start()
    answer(1, 10)
    s.click_close_box()
    s.ended_with_status_0()
    report_unchanged(s)


def report_is_an_empty_directory(s):
    report = Path("report.txt")
    if not (report.is_dir() and not any(report.iterdir())):
        s.fail("report.txt is not an empty directory now")


def report_taken_by_a_directory(s, answer):
    """A full run with report.txt an empty directory brings an error box, which Return closes;
    the results stay on screen, and «Выход» ends the program. report.txt is left a directory."""
    print("report.txt taken by a directory: an error box, then the results stay on screen")
    Path("report.txt").unlink(missing_ok=True)
    Path("report.txt").mkdir()
    s.launch()
    s.click_start()
    answer(1, model.STATEMENTS)
    if not eventually(lambda: s.window_count_is(2)):
        s.fail("no error box")
    xdotool("key", "Return")
    if not eventually(lambda: s.window_count_is(1)):
        s.fail("the error box did not close")
    report_is_an_empty_directory(s)
    click_exit(s)


def state_frame(s, state, corner):
    """The outer frame a state takes under the current frame extents, at `corner`."""
    return (*corner, *state.outer_size(s.screen.extents(s.window)))


def client_holds(s, state):
    """The client area holds the state's controls whole, in the program's pixels."""
    _, _, width, height = s.client()
    return width >= state.reach_right * s.scale and height >= state.reach_bottom * s.scale


def frame_window_height(s):
    """The height of the window manager's own frame window, the client's parent."""
    return s.screen.geometry(s.screen.parent(s.window))[3]


def centred_frame(s):
    """The instruction's outer frame centred on the screen, or on Wine's desktop, the window's
    parent there."""
    size = model.INSTRUCTIONS.asked_size
    return (*model.centred(s.frame.desktop(s.window), *size), *size)


def launch_centred(s):
    """A new window, once its frame stands centred at the instruction's size: the size and the
    position settle in separate steps once the frame is known. Returns that frame."""
    s.launch()
    centred = centred_frame(s)
    if not eventually(lambda: s.outer_is(centred)):
        s.fail(f"frame is at {text(s.outer())}, not {text(centred)}")
    return centred


def temporary_folder(s):
    """A folder outside the working directory, removed with the run."""
    folder = Path(tempfile.mkdtemp())
    s.cleanups.append(lambda: shutil.rmtree(folder, ignore_errors=True))
    return folder


# What differs between the Linux build under a window manager and the Windows build under
# Wine, where Windows code draws the frame and sizes the window.

def fixed_by_its_hints(s, centred):
    minimum, maximum = s.screen.size_limits(s.window)
    if not minimum or minimum != maximum:
        s.fail(f"minimum size '{minimum}' is not maximum size '{maximum}'")
    actions = s.screen.atom_names(s.window, "_NET_WM_ALLOWED_ACTIONS")
    if any("MAXIMIZE" in a or "RESIZE" in a for a in actions):
        s.fail(f"the window manager offers {', '.join(actions)}")


def fixed_against_a_drag(s, centred):
    """Windows code sizes the window, not X: drag the corner as a user would, by the resize
    border Windows keeps just outside the visible frame."""
    x, y = centred[0] + centred[2], centred[1] + centred[3]
    xdotool("mousemove", x + 2, y + 2, "mousedown", 1, "mousemove", x + 42, y + 42, "mouseup", 1)
    time.sleep(0.5)
    if not s.outer_is(centred):
        s.fail(f"dragging the corner made the frame {text(s.outer())}")


def destroyed_from_outside(s):
    """An X11 matter: on Wine's desktop the X window is Wine's, not the program's."""
    print("the window destroyed from outside ends the program, writing nothing")
    an_earlier_report()
    s.launch()
    s.click_start()
    s.answer(1, 10)
    xdotool("windowclose", s.window)
    s.ended_with_status_0()
    report_unchanged(s)


def starts_without_a_display(s):
    print("Windows: starts with neither DISPLAY nor WAYLAND_DISPLAY, which Windows never sets")
    # Wine hands the Linux variables on to the program; cmd takes them out of its environment.
    s.start("cmd", "/c", "set DISPLAY=&& set WAYLAND_DISPLAY=&& "
            + s.runner.windows_path(s.program))

    def any_window():
        found = s.screen.find(model.TITLE_PART)
        s.window = found[0] if found else None
        return s.window is not None

    if not eventually(any_window):
        s.fail("no window appeared: the program refused to start")
    centred = centred_frame(s)
    if not eventually(lambda: s.outer_is(centred)):
        s.fail(f"frame is at {text(s.outer())}, not {text(centred)}")
    s.click_close_box()
    s.ended_with_status_0()


def save_in_qt_dialog(other):
    """Qt's dialog opens on the documents folder the desktop names; a name typed without .txt
    gets it."""
    home = other / "home"
    (home / ".config").mkdir(parents=True)
    (home / "Документы").mkdir()
    (home / ".config" / "user-dirs.dirs").write_text('XDG_DOCUMENTS_DIR="$HOME/Документы"\n')
    env = {"HOME": str(home), "XDG_CONFIG_HOME": str(home / ".config")}
    return home / "Документы" / "results.txt", "results", env


def save_in_windows_dialog(runner):
    """Windows' own dialog, given the full path of a folder outside the working directory."""
    def target(other):
        saved = other / "results.txt"
        return saved, runner.windows_path(saved), {}
    return target


@dataclass(frozen=True)
class Platform:
    fixed_size: Callable
    save_target: Callable
    # Scenarios only this platform has, by name.
    own_scenarios: dict


def platform_of(runner):
    if isinstance(runner, Wine):
        return Platform(fixed_against_a_drag, save_in_windows_dialog(runner),
                        {"starts-without-a-display": starts_without_a_display})
    return Platform(fixed_by_its_hints, save_in_qt_dialog,
                    {"destroyed-from-outside": destroyed_from_outside,
                     "held-space": held_space, "middle-double-click": middle_double_click})


# The tests.

def window(s, scenario):
    """The whole window, one scenario a call, each from a program of its own: outer size and
    place, the flags it asks for, runs by clicks and by keys, the close box, held keys, a
    double-click at the end, and the error box with its save dialog."""
    platform = platform_of(s.runner)
    scenarios = {
        "centred": centred,
        "fixed-size": lambda s: fixed_size(s, platform.fixed_size),
        "questioning-size": questioning_size,
        "run-by-clicks": run_by_clicks,
        "close-box-midway": lambda s: close_box_midway(s, s.answer),
        "run-by-keys": run_by_keys,
        "held-keys": held_keys,
        "last-answer-double-clicked": last_answer_double_clicked,
        "report-is-a-directory": lambda s: report_taken_by_a_directory(s, s.answer),
        "save-to-another-file": lambda s: saved_in_the_save_dialog(s, platform.save_target),
        **platform.own_scenarios,
    }
    if scenario not in scenarios:
        s.fail(f"no scenario {scenario} here; there are {', '.join(scenarios)}")
    scenarios[scenario](s)


def centred(s):
    print(f"start: outer frame {dimensions(model.INSTRUCTIONS.asked_size)}, centred")
    launch_centred(s)


def fixed_size(s, platform_check):
    print("start: asks for no minimise, no maximise and a fixed size")
    centred = launch_centred(s)
    hints = s.screen.cardinals(s.window, "_MOTIF_WM_HINTS")
    if not hints:
        s.fail("the window sets no _MOTIF_WM_HINTS")
    _, functions, decorations, *_ = hints
    if functions & 0x18:
        s.fail(f"MWM functions {functions:#x} allow minimise or maximise")
    if decorations & 0x60:
        s.fail(f"MWM decorations {decorations:#x} show minimise or maximise")
    platform_check(s, centred)


def questioning_size(s):
    print(f"questioning: {dimensions(model.QUESTIONING.asked_size)}, same top-left corner")
    fx, fy = launch_centred(s)[:2]
    s.click_start()
    want = (fx, fy, *model.QUESTIONING.asked_size)
    if not eventually(lambda: s.outer_is(want)):
        s.fail(f"frame is at {text(s.outer())}, not {text(want)}")


def run_by_clicks(s):
    s.launch()
    s.click_start()
    full_run_by_clicks(s, s.answer)
    click_exit(s)


def run_by_keys(s):
    print("a full run by keys alone, from the start button to «Выход», writes the expected"
          " report.txt")
    s.launch()
    full_run_by_keys(s)


def held_keys(s):
    print("20 keys held 1 s at different statements, Space and Return by turns: each answers"
          " one")
    s.launch()
    if not eventually(s.is_active):
        s.fail("the window never got the keyboard")
    # Held at these statements; the last hold answers the last statement and brings the
    # results. The others are answered by quick presses, «Да» for odd statements and «Нет» for
    # even ones as in the expected report. A hold that answered more than one statement would
    # bring the results early, and the answers after it would no longer match the report.
    holds = [1, 3, 8, 14, 19, 25, 30, 36, 41, 47, 52, 58, 63, 69, 74, 80, 85, 91, 102,
             model.STATEMENTS]
    held = ["space", "Return"]
    xdotool("key", "space")
    keys = []
    on_yes = True
    h = 0
    for n in range(1, model.STATEMENTS + 1):
        yes = n % 2 == 1
        if yes != on_yes:
            keys.append("shift+Tab" if yes else "Tab")
            on_yes = yes
        if n != holds[h]:
            keys.append("space")
            continue
        if keys:
            s.keys(*keys)
        keys = []
        xdotool("keydown", held[h % 2])
        time.sleep(1)
        # A second of auto-repeat has passed: the statements answered so far are all the
        # program has seen, and the last one is still to come.
        if n == model.STATEMENTS and Path("report.txt").exists():
            s.fail("the results came before the last key was let go: a held key answered more"
                   " than one")
        xdotool("keyup", held[h % 2])
        h += 1
    s.report_is_expected()
    print(f"held keys answering one statement each: {h} of {len(holds)}")
    xdotool("key", "Tab", "space")
    s.ended_with_status_0()


def held_space(s):
    """Space held down on «Да» at statement after statement: each hold answers one. The X
    server repeats a held key as a release and a press, which it writes to the program one
    after the other, unless the window asks for the presses alone; Qt takes such a release for
    a repeat only where the press has already come, and one it meets alone answers the next
    statement unseen. How often the press comes late depends on how busy the X server is, so
    every system call of the server is traced while the key is held, which slows it as a
    loaded machine does. Space, not Return: the window turns Return into Space itself."""
    require("strace")
    holds = 10
    print(f"Space held 1 s at each of {holds} statements in a row, the X server slowed: each"
          " hold answers one")
    Path("report.txt").unlink(missing_ok=True)
    s.launch()
    if not eventually(s.is_active):
        s.fail("the window never got the keyboard")
    xdotool("key", "space")  # the start button, where the focus starts
    tracer = subprocess.Popen(["strace", "-f", "-qq", "-o", "/dev/null", "-p",
                               os.environ["ZUV_X_SERVER_PID"]])
    s.cleanups.append(tracer.kill)
    time.sleep(1)  # for strace to attach
    for _ in range(holds):
        xdotool("keydown", "space")
        time.sleep(1)
        xdotool("keyup", "space")
    tracer.terminate()
    tracer.wait()
    # The rest by quick presses, but for the last: the results must still be to come.
    s.keys(*["space"] * (model.STATEMENTS - holds - 1))
    time.sleep(1)  # room for any answer still on its way
    if Path("report.txt").exists():
        s.fail(f"the results came before the last answer: {holds} holds answered more than"
               f" {holds} statements")
    xdotool("key", "space")
    if not eventually(lambda: Path("report.txt").is_file()):
        s.fail("the last answer brought no results")
    xdotool("key", "Tab", "space")
    s.ended_with_status_0()


def last_answer_double_clicked(s):
    print("a double-click on the last «Да», where «Выход» appears: one report, the program runs"
          " on")
    require("inotifywait")
    # Outside the working directory, whose files are watched.
    watch_log = temporary_folder(s)
    s.launch()
    s.click_start()
    s.answer(1, model.STATEMENTS - 1)
    # What happens to the files of the working directory from here on.
    events, setup = watch_log / "events", watch_log / "setup"
    watcher = subprocess.Popen(
        ["inotifywait", "-m", "-e", "create", "-e", "moved_to", "-e", "close_write",
         "--format", "%e %f", "."], stdout=events.open("w"), stderr=setup.open("w"))
    s.cleanups.append(watcher.kill)
    if not eventually(lambda: "Watches established" in setup.read_text()):
        s.fail("inotifywait did not start")
    s.click(model.LAST_YES_WHERE_EXIT_APPEARS, double=True)
    if not eventually(lambda: Path("report.txt").is_file()
                      and Path("report.txt").stat().st_size > 0):
        s.fail("no report.txt")
    time.sleep(1)  # room for the second click to act, were it let through
    if s.process.poll() is not None:
        s.fail("the second click closed the program")
    # A write shows as the name appearing (created, or renamed into place) or as a file of
    # that name closed after writing; count whichever is more.
    lines = events.read_text().splitlines()
    appeared = sum(bool(re.fullmatch(r"(CREATE|MOVED_TO) report\.txt", line)) for line in lines)
    closed = sum(bool(re.fullmatch(r"CLOSE_WRITE(,CLOSE)? report\.txt", line)) for line in lines)
    writes = max(appeared, closed)
    if writes != 1:
        print("\n".join(lines), file=sys.stderr)
        s.fail(f"report.txt written {writes} times")
    click_exit(s)


def middle_double_click(s):
    """X11 pastes the selected text where the middle button is let go. A double middle-click
    in the results box pastes it once, as a single one does: the second press counts for
    nothing, and so does its release, which no control saw pressed."""
    print("a double middle-click in the results box pastes the selected text once")
    s.launch()
    s.click_start()
    s.answer_quickly(1, model.STATEMENTS)
    s.report_is_expected()
    # The focus is in the results box; all of it selected is X11's selection.
    selected = []

    def selection_becomes(wanted):
        selected.append(s.screen.selection("PRIMARY"))
        return selected[-1] is not None and wanted(selected[-1])

    xdotool("key", "ctrl+a")
    if not eventually(lambda: selection_becomes(lambda t: t.startswith("Результаты"))):
        s.fail(f"the results selected are «{selected[-1]}»")
    results = selected[-1]
    s.click(model.IN_THE_RESULTS, double=True, button=2)
    time.sleep(1)  # room for the second release to paste, were it let through
    xdotool("key", "ctrl+a")
    if not eventually(lambda: selection_becomes(lambda t: t != results)):
        s.fail("the double middle-click pasted nothing")
    pasted = (len(selected[-1]) - len(results)) / len(results)
    if pasted != 1:
        s.fail(f"the double middle-click pasted the results {pasted:g} times")
    click_exit(s)


def saved_in_the_save_dialog(s, save_target):
    print("report.txt taken by a directory: the results saved to a file named in the save"
          " dialog")
    Path("report.txt").mkdir()
    # Where the results go when report.txt cannot take them, and the home that may lead there.
    other = temporary_folder(s)
    saved, typed, env = save_target(other)

    # By its own title: under Wine it lacks the program's name, which Qt adds on X11. The X
    # server is the test's own, so no other program's window can match.
    def save_dialog():
        return bool(s.screen.find(model.SAVE_DIALOG_TITLE_PART))

    s.launch(env)
    s.click_start()
    s.answer(1, model.STATEMENTS)
    if not eventually(lambda: s.window_count_is(2)):
        s.fail("no error box")
    # From «ОК», where the focus starts, on to «Сохранить в другой файл…».
    xdotool("key", "Tab", "space")
    if not eventually(save_dialog):
        s.fail("no save dialog")
    xdotool("key", "Home", "shift+End")
    xdotool("type", "--delay", 30, typed)
    xdotool("key", "Return")
    if not eventually(lambda: saved.is_file() and saved.stat().st_size > 0):
        subprocess.run(["find", str(other)], stdout=sys.stderr, check=False)
        s.fail(f"nothing saved at {saved}")
    s.report_is_expected(saved)
    if not eventually(lambda: not save_dialog()):
        s.fail("the save dialog stayed")
    if not s.window_count_is(1):
        s.fail("a box is still open")
    report_is_an_empty_directory(s)
    click_exit(s)


def core(s):
    """The core of it under each desktop's own window manager: the outer size and place in
    each state, a full run by clicks with the exact report, the close box, and the box that
    says the report cannot be written. The window is centred in the free area, without
    panels."""
    area = s.screen.work_area()
    corner = model.centred(area, *model.INSTRUCTIONS.asked_size)
    s.launch()
    print(f"frame extents {s.screen.extents(s.window)}, free area {text(area)}")

    def state_is(state):
        want = state_frame(s, state, corner)
        print(f"{state.name}: {text(want)}")
        if not eventually(lambda: s.outer_is(want)):
            s.fail(f"outer frame {text(s.outer())}, not {text(want)}")

    state_is(model.INSTRUCTIONS)
    s.click_start()
    state_is(model.QUESTIONING)
    full_run_by_clicks(s, s.answer_quickly)
    state_is(model.RESULTS)
    click_exit(s)
    close_box_midway(s, s.answer_quickly)
    report_taken_by_a_directory(s, s.answer_quickly)


def desktop(s, mode):
    """The window on desktops other than openbox's default one: a theme with a tall title bar
    and a panel along the top, a theme that changes while the window is shown, a scale factor
    of 2 (QT_SCALE_FACTOR). Each visible control must lie wholly inside the client area, and
    the questionnaire must complete with the exact report."""
    rc = Path(os.environ["ZUV_OPENBOX_RC"])

    def tall_title():
        return s.screen.extents(s.window).top >= 30

    def holds(state, what):
        if not eventually(lambda: client_holds(s, state)):
            s.fail(f"client {text(s.client())} cuts {what}")

    def title_font(points, new_points):
        """Openbox's title font changed while the window is shown, as a new theme changes it."""
        rc.write_text(rc.read_text().replace(f"<size>{points}</size>",
                                             f"<size>{new_points}</size>"))
        subprocess.run(["openbox", "--reconfigure"], check=True)

    def stays_at(fx, fy):
        """The frame at that corner, and still there a second later, once every move the new
        frame brought has come."""
        want = (fx, fy, 450, 250)
        if not eventually(lambda: s.outer_is(want)):
            s.fail(f"frame {text(s.outer())}, not {text(want)}")
        time.sleep(1)
        if not s.outer_is(want):
            s.fail(f"frame {text(s.outer())}, not {text(want)}: the window moved by itself")

    def frame_height_is(height):
        if not eventually(lambda: frame_window_height(s) == height):
            s.fail(f"frame {text(s.screen.geometry(s.screen.parent(s.window)))} is not"
                   f" {height} high")

    if mode == "tall-title":
        # Openbox keeps the top 40 px free as a panel would: the window manager's work area.
        rc.write_text(re.sub(r"(<margins>.*?)<top>0</top>", r"\1<top>40</top>",
                             rc.read_text(), count=1, flags=re.S))
        subprocess.run(["openbox", "--reconfigure"], check=True)
        screen = s.screen.size()
        panel = (0, 40, screen[2], screen[3] - 40)
        if not eventually(lambda: s.screen.work_area() == panel):
            s.fail(f"openbox kept no room for the panel: {text(s.screen.work_area())}")
    s.launch()
    if mode == "tall-title":
        print("a title bar of 30 px or more")
        if not tall_title():
            s.fail(f"frame extents {s.screen.extents(s.window)}: the title bar is not tall")
        print("centred in the free area below the panel")
        below_panel = model.centred(panel, *model.INSTRUCTIONS.asked_size)
        if not eventually(lambda: s.outer()[:2] == below_panel):
            s.fail(f"frame at {text(s.outer())}, not at {text(below_panel)} below the panel")
        print("instruction: the start button inside the client area, outer size exact")
        holds(model.INSTRUCTIONS, "the instruction or the start button")
        frame_height_is(model.INSTRUCTIONS.outer_height)
        s.click_start()
        holds(model.QUESTIONING, "a statement control")
    elif mode == "theme-change":
        centred = centred_frame(s)
        if not eventually(lambda: s.outer_is(centred)):
            s.fail(f"not centred at {dimensions(centred[2:])}")
        s.click_start()
        fx, fy = s.screen.geometry(s.screen.parent(s.window))[:2]
        questioning = (fx, fy, *model.QUESTIONING.asked_size)
        if not eventually(lambda: s.outer_is(questioning)):
            s.fail(f"frame {text(s.screen.geometry(s.screen.parent(s.window)))}, not"
                   f" {text(questioning)}")
        print("the user drags the window by its title bar")
        xdotool("mousemove", fx + 100, fy + 10, "mousedown", 1)
        for step in range(1, 11):
            xdotool("mousemove", fx + 100 - 20 * step, fy + 10 - 20 * step, "sleep", 0.05)
        xdotool("mouseup", 1)
        if not eventually(lambda: s.outer()[:2] != (fx, fy)):
            s.fail("the window did not move")
        time.sleep(0.5)  # the last steps of the drag
        fx, fy = s.outer()[:2]
        print("the title bar grows while the window is shown: the outer size follows, the"
              " corner stays")
        title_font(8, 16)
        if not eventually(tall_title):
            s.fail(f"the new theme never framed the window: {s.screen.extents(s.window)}")
        stays_at(fx, fy)
        # Openbox moves the client up inside the frame before it tells of the lower title
        # bar: that move is the frame's, not the user's.
        print("the title bar shrinks back: the corner stays")
        title_font(16, 8)
        if not eventually(lambda: not tall_title()):
            s.fail(f"the old theme never framed the window again: {s.screen.extents(s.window)}")
        stays_at(fx, fy)
    elif mode == "scaled":
        print(f"scale factor {s.scale}: the whole window scales")
        s.click_start()
        holds(model.QUESTIONING, "a statement control")

    full_run_by_clicks(s, s.answer)
    print("results: «Выход» inside the client area, the frame grown by at most the shortfall")
    holds(model.RESULTS, "the results or «Выход»")
    if s.scale == 1:
        frame_height_is(model.RESULTS.outer_size(s.screen.extents(s.window))[1])
    click_exit(s)


def native(s):
    """The program alone on a Wayland compositor, without Xwayland, through Qt's Wayland
    plugin: in each state the window keeps its outer size under the frame Qt draws itself,
    and a full run, each button pressed through the accessibility bus, writes the exact report.
    The instruction's state is measured in a window of its own; the run starts as soon as its
    window is shown. The compositor places the window, where no client can see it."""
    if os.environ.get("DISPLAY"):
        s.fail("an X server is there: the program could open through X11")

    def state_is(state):
        """The client area as the program tells the accessibility bus; the outer frame and
        the fixed size as it tells the compositor."""
        want = state.client_size(model.QT_WAYLAND_FRAME)
        outer = state.outer_size(model.QT_WAYLAND_FRAME)
        print(f"{state.name}: client area {text(want)}, outer {text(outer)}, not resizable")
        if not eventually(lambda: s.client_size() == want):
            s.fail(f"client area {text(s.client_size())}, not {text(want)}")
        if not eventually(lambda: s.requested("set_window_geometry") == (0, 0, *outer)):
            s.fail(f"outer frame {s.requested('set_window_geometry')}, not 0 0 {text(outer)}")
        # One size, so the compositor offers no resize: the outer frame's, in which xdg-shell
        # counts them (Qt 6.8), or the client area's (Qt 6.4, which leaves its frame out).
        limits = s.requested("set_min_size"), s.requested("set_max_size")
        if limits not in ((want, want), (outer, outer)):
            s.fail(f"minimum and maximum size {limits}, not both the client area's or both the"
                   " outer frame's")

    def brought(what):
        if not eventually(lambda: s.shows(what)):
            s.fail(f"«{what}» never shown")

    s.launch()
    state_is(model.INSTRUCTIONS)
    s.stop_program()
    s.process.wait()
    # Again, pressed as soon as the window is there, as a quick respondent does: before the
    # compositor has made it active, mutter's configure for that still named the instruction's
    # size, and Qt 6.8 took it up over the statement's smaller size.
    s.launch()
    s.press("Начать тестирование")
    brought(model.caption(1))
    state_is(model.QUESTIONING)
    print("a full run, each answer pressed, writes the expected report.txt")
    for n in range(1, model.STATEMENTS + 1):
        s.press("Да" if n % 2 else "Нет")
        brought(model.caption(n + 1) if n < model.STATEMENTS else "Выход")
    s.report_is_expected()
    state_is(model.RESULTS)
    print("«Выход» ends the program with status 0")
    s.press("Выход")
    s.ended_with_status_0()


def png_size(path):
    """A PNG's width and height, big-endian, at bytes 16 to 23."""
    return struct.unpack(">II", path.read_bytes()[16:24])


def scale(s, tool, out, dpi):
    """zuv.exe under Wine at a screen scale: the window grows with it, a full run by keys
    writes the expected report, and the screenshot tool photographs the window's three states
    into `out` for a person to look at."""
    def scaled(pixels):
        return model.scaled(pixels, dpi)

    width, height = model.INSTRUCTIONS.asked_size
    print(f"at {dpi} DPI the window is {width} x {height} of its pixels:"
          f" {scaled(width)} x {scaled(height)} on screen")
    s.launch()
    # Wine's X window adds the invisible resize borders at the left, right and bottom, 4 px
    # at 96 DPI and 5 at 192, with a pixel of rounding between. At 150 % one more in height:
    # Qt keeps the window in whole pixels of its own, 1.5 screen pixels each, and Wine 10's
    # frame above the client, 44 screen pixels, is not a whole number of them, so the outer
    # height comes out one screen pixel over or under.
    _, _, on_screen_width, on_screen_height = s.screen.geometry(s.window)
    extra_width = on_screen_width - scaled(width)
    extra_height = on_screen_height - scaled(height)
    rounding = 0 if dpi % 96 == 0 else 1
    if not (8 <= extra_width <= 10 and 4 - rounding <= extra_height <= 5 + rounding):
        s.fail(f"the window is {on_screen_width} x {on_screen_height} on screen")

    print("a full run by keys writes the expected report.txt")
    full_run_by_keys(s)

    print(f"photographs of the window at {dpi} DPI")
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    if subprocess.run(s.runner.command(tool, s.runner.windows_path(out))).returncode != 0:
        s.fail("the screenshot tool failed")
    for shot, state in (("instructions", model.INSTRUCTIONS), ("statement", model.QUESTIONING),
                        ("results", model.RESULTS)):
        picture = out / f"{shot}.png"
        if not picture.is_file() or picture.stat().st_size == 0:
            s.fail(f"no {picture}")
        want = (scaled(state.outer_width), scaled(state.outer_height))
        if png_size(picture) != want:
            s.fail(f"{picture} is {text(png_size(picture))}, not {text(want)}")
        print(f"screenshot: {picture}")


def screenreader(s, statements_tool):
    """The questionnaire as a blind respondent takes it: with Orca, the screen reader, driven
    by real keys alone. What Orca speaks is read from its debug log, where every utterance
    stands on a "SPEECH OUTPUT" line; no synthesizer is needed for that."""
    require("orca", "script")
    statements = subprocess.run([statements_tool], capture_output=True, text=True,
                                check=True).stdout.splitlines()
    if len(statements) != model.STATEMENTS:
        s.fail(f"expected {model.STATEMENTS} statements, got {len(statements)}")

    # Orca's settings and log are the test's own.
    orca_dir = Path(tempfile.mkdtemp())
    log = orca_dir / "orca.log"
    s.cleanups.append(lambda: shutil.rmtree(orca_dir, ignore_errors=True))
    speech = re.compile(r"^.* - SPEECH OUTPUT: '(.*)' ?(voice=[a-z]*)?\{.*\}$")

    def spoken_since(offset):
        """What Orca has said since byte `offset` of its log, one utterance a line."""
        if not log.exists():
            return []
        with log.open("rb") as f:
            f.seek(offset)
            lines = f.read().decode(errors="replace").replace("\r", "").splitlines()
        return [m.group(1) for m in map(speech.match, lines) if m]

    def log_size():
        return log.stat().st_size

    def heard_since(offset, said):
        """Orca has said `said`, a whole utterance or its end, since byte `offset`."""
        return any(said in line for line in spoken_since(offset))

    def press_and_hear(key, said):
        before = log_size()
        xdotool("key", key)
        if not eventually(lambda: heard_since(before, said)):
            print("\n".join(spoken_since(before)), file=sys.stderr)
            s.fail(f"after {key}, Orca did not say «{said}»")

    print("a program started before the screen reader is heard")
    s.launch()
    if not eventually(s.is_active):
        s.fail("the window never got the keyboard")
    # Orca's log goes to a terminal, which it writes line by line, not in blocks.
    # Orca refuses to start beside any other Orca of the same user, which it looks for among all
    # the system's processes: another run of the suite, or the user's own screen reader. In a
    # process namespace of its own it sees none. Where the system refuses such namespaces, the
    # runs take turns on a lock on Orca's own program file, which every user can read (CTest
    # already runs the screen-reader tests one at a time), and the user's own Orca is named.
    own_processes = ["unshare", "--map-current-user", "--pid", "--mount-proc", "--kill-child"]
    if subprocess.run([*own_processes, "true"], stderr=subprocess.DEVNULL).returncode != 0:
        own_processes = []
        turn = open(shutil.which("orca"), "rb")
        fcntl.flock(turn, fcntl.LOCK_EX)

        def other_orcas():
            return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                  capture_output=True, text=True).stdout.split()

        # The one of a run that has just ended may still be on its way out.
        if not eventually(lambda: not other_orcas()):
            s.fail(f"Orca already runs for this user (process {' '.join(other_orcas())}), and"
                   " a second one would not start: stop it for this test")
    # It would start a speech server, which has no synthesizer here: the log says what it
    # would say.
    script = subprocess.Popen(
        ["script", "-qfec", shlex.join([*own_processes, "orca", "--debug-file=/dev/stdout",
                                        f"--user-prefs={orca_dir}/prefs"]), str(log)],
        env={**os.environ, "SPEECHD_CMD": "/bin/false"},
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def orca_pid():
        found = subprocess.run(["pgrep", "-P", str(script.pid)], capture_output=True,
                               text=True).stdout.split()
        return int(found[0]) if found else None

    if not eventually(lambda: orca_pid() is not None):
        s.fail("Orca did not start")
    pid = orca_pid()
    s.cleanups.append(lambda: subprocess.run(["kill", "-KILL", str(pid)],
                                             stderr=subprocess.DEVNULL, check=False))
    # Orca finds the active window as it starts, and names it.
    if not eventually(lambda: heard_since(0, model.TITLE)):
        print("\n".join(spoken_since(0)), file=sys.stderr)
        s.fail("Orca never named the window")
    # Orca 48 names the window and the focused control before it listens for the focus moving
    # (Orca 43 listened before it said a word): a key pressed in between moves the focus unheard.
    # Its log tells when it listens.
    listening = "EVENT MANAGER: registering listener for: object:state-changed:focused"
    if not eventually(lambda: listening in log.read_text(errors="replace")):
        s.fail("Orca never listened for the focus moving")

    print("the instruction box starts reading at its first line of text")
    before = log_size()
    press_and_hear("Tab", "Инструкция")

    def said_after_name():
        """What Orca says next, once it has said it: the line at the caret."""
        said = spoken_since(before)
        named = [i for i, line in enumerate(said) if "Инструкция" in line]
        return said[named[0] + 1] if named and named[0] + 1 < len(said) else None

    if not eventually(lambda: said_after_name() is not None):
        s.fail("Orca said nothing after the instruction's name")
    first_line = said_after_name()
    if "Сейчас вам будет предложен ряд утверждений" not in first_line:
        s.fail(f"after the instruction's name Orca said «{first_line}»")
    press_and_hear("shift+Tab", "Начать тестирование")

    print("every statement is heard after the answer that brings it, the focus staying on «Да»")
    heard = 0
    for n in range(1, model.STATEMENTS + 1):
        # The start button brings statement 1, «Да» each of the others.
        press_and_hear("space", f"{model.caption(n)}. {statements[n - 1]}")
        heard += 1
    print(f"statements heard: {heard} of {model.STATEMENTS}")
    # Once each: where the focus moves with a statement, it is not told twice.
    spoken = spoken_since(0)
    for n in range(1, model.STATEMENTS + 1):
        times = sum(f"{model.caption(n)}. " in line for line in spoken)
        if times != 1:
            s.fail(f"statement {n} was said {times} times")

    print("the results are heard as they appear, from their header")
    before = log_size()
    press_and_hear("space", "Результаты (T-баллы)")
    if not any(line.startswith("Результаты") for line in spoken_since(before)):
        s.fail("Orca did not name the results box")

    print("Tab reaches «Выход», which ends the program")
    press_and_hear("Tab", "Выход")
    xdotool("key", "space")
    s.ended_with_status_0()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("test", choices=["window", "core", "desktop", "scale", "screenreader",
                                         "native", "held-space", "middle-double-click"])
    parser.add_argument("--program", required=True, help="the program under test")
    parser.add_argument("--expected", help="the report a full run writes")
    parser.add_argument("--wine", metavar="PREFIX", help="run the Windows build in this prefix")
    parser.add_argument("--scenario", help="window: which of its scenarios")
    parser.add_argument("--mode", choices=["tall-title", "theme-change", "scaled"],
                        help="desktop: the desktop it runs on")
    parser.add_argument("--statements", help="screenreader: prints the statements, one a line")
    parser.add_argument("--screenshots", help="scale: the screenshot tool")
    parser.add_argument("--out", help="scale: where the screenshots go")
    parser.add_argument("--dpi", type=int, help="scale: the prefix's DPI")
    args = parser.parse_args()

    # Progress and failures interleave as they happen, in CTest's log too.
    sys.stdout.reconfigure(line_buffering=True)
    if args.test == "native":
        run(native, AccessibleSession(args.program, args.expected))
    require("xdotool")
    runner = Wine(args.wine) if args.wine else Native()
    session = Session(args.program, runner, args.expected)
    tests = {
        "window": lambda s: window(s, args.scenario),
        "core": core,
        "desktop": lambda s: desktop(s, args.mode),
        "scale": lambda s: scale(s, Path(args.screenshots).resolve(),
                                 Path(args.out).resolve(), args.dpi),
        "screenreader": lambda s: screenreader(s, Path(args.statements).resolve()),
    }
    run(tests[args.test], session)


if __name__ == "__main__":
    main()

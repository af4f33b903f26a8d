# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program under test as a process on a real X server under a window manager
(tests/harness/x-session.sh) or on a Wayland compositor's Xwayland
(tests/harness/wayland-session.sh), driven by the pointer and the keys through xdotool, as a
user would, and measured from outside through the X server itself. On a Wayland compositor
without Xwayland, where no client sees another's window, it is found and driven through the
accessibility bus instead.

A runner starts the program (directly, or under Wine), a frame says where its X window's
frame and client area are (the window manager's, or the one Windows code draws on Wine's own
desktop); the tests themselves know neither."""

import importlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback
from pathlib import Path

import windowmodel as model

SKIPPED_FOR_MISSING_TOOL = 77


def skip_for_missing(*names):
    """Skips the test (CTest's skip code), naming what is not installed on stderr."""
    them = "them" if len(names) > 1 else "it"
    print(f"SKIP: not installed: {' '.join(names)} (make test installs {them})", file=sys.stderr)
    sys.exit(SKIPPED_FOR_MISSING_TOOL)


def require(*tools):
    """A missing tool skips the test."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        skip_for_missing(*missing)


def imported(package, *modules):
    """The Python modules, in order, from the Debian package that has them; where it is
    missing, the test skips."""
    try:
        return [importlib.import_module(module) for module in modules]
    except ImportError:
        skip_for_missing(package)


X, Xutil, display, error, event = imported(
    "python3-xlib", "Xlib.X", "Xlib.Xutil", "Xlib.display", "Xlib.error", "Xlib.protocol.event")


class Failure(Exception):
    pass


def eventually(condition, seconds=20):
    """Polls a condition every 50 ms until it holds, for up to `seconds` by the clock: on a
    busy machine each look takes a while itself."""
    deadline = time.monotonic() + seconds
    while True:
        if condition():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def xdotool_clicks(spots, gap):
    """Clicks at screen spots (x, y, times), `gap` seconds apart, from one xdotool process; a
    spot clicked twice takes the clicks 50 ms apart."""
    steps = []
    for x, y, times in spots:
        steps += ["mousemove", x, y, "click", "--repeat", times, "--delay", 50, 1, "sleep", gap]
    xdotool(*steps)


class Screen:
    """The test's own X server, read directly."""

    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root

    def _atom(self, name):
        return self.display.intern_atom(name)

    def _window(self, wid):
        return self.display.create_resource_object("window", wid)

    def _property(self, wid, name, kind=X.AnyPropertyType):
        try:
            prop = self._window(wid).get_full_property(self._atom(name), kind)
        except error.XError:
            return None
        return prop.value if prop is not None else None

    def cardinals(self, wid, name):
        value = self._property(wid, name)
        return list(value) if value is not None else None

    def atom_names(self, wid, name):
        return [self.display.get_atom_name(a) for a in self.cardinals(wid, name) or []]

    def geometry(self, wid):
        """(x, y, width, height) of a window on the screen, as xwininfo gives it."""
        window = self._window(wid)
        geometry = window.get_geometry()
        border = geometry.border_width
        at = self.root.translate_coords(window, -border, -border)
        return at.x, at.y, geometry.width, geometry.height

    def on_screen(self, wid):
        """The screen shows the window's own drawn contents in its place. A compositing window
        manager shows a window only some time after it is mapped and framed (mutter 48 some
        250 ms), and till then discards a click there: a respondent sees it first."""
        try:
            x, y, width, height = self.geometry(wid)
            own = self._window(wid).get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFF).data
            shown = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFF).data
        except error.XError:
            return False
        drawn = own != own[:4] * (len(own) // 4)
        return drawn and own == shown

    def size_limits(self, wid):
        """The minimum and maximum size in WM_NORMAL_HINTS, as "W by H", or "" where unset."""
        hints = self._window(wid).get_wm_normal_hints()
        minimum = f"{hints.min_width} by {hints.min_height}" if hints.flags & Xutil.PMinSize else ""
        maximum = f"{hints.max_width} by {hints.max_height}" if hints.flags & Xutil.PMaxSize else ""
        return minimum, maximum

    def parent(self, wid):
        return self._window(wid).query_tree().parent.id

    def extents(self, wid):
        value = self.cardinals(wid, "_NET_FRAME_EXTENTS")
        return model.Extents(*value) if value and len(value) == 4 else None

    def active(self):
        value = self.cardinals(self.root.id, "_NET_ACTIVE_WINDOW")
        return value[0] if value else None

    def request_close(self, wid):
        """_NET_CLOSE_WINDOW, the window manager's close asked for from outside."""
        message = event.ClientMessage(window=self._window(wid),
                                      client_type=self._atom("_NET_CLOSE_WINDOW"),
                                      data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(message,
                             event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.flush()

    def selection(self, name):
        """The text the owner of an X selection (PRIMARY, CLIPBOARD) gives for it, or None."""
        window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        into = self._atom("ZUV_SELECTION")
        window.convert_selection(self._atom(name), self._atom("UTF8_STRING"), into,
                                 X.CurrentTime)
        self.display.flush()
        answer = []

        def answered():
            while self.display.pending_events():
                e = self.display.next_event()
                if e.type == X.SelectionNotify and e.requestor.id == window.id:
                    answer.append(e.property)
            return bool(answer)

        text = None
        if eventually(answered, 5) and answer[0] != X.NONE:
            value = window.get_full_property(into, X.AnyPropertyType)
            text = value.value.decode("utf-8") if value else None
        window.destroy()
        self.display.flush()
        return text

    def pointer(self):
        """Where the X server has the pointer, on the screen."""
        at = self.root.query_pointer()
        return at.root_x, at.root_y

    def size(self):
        geometry = self.root.get_geometry()
        return 0, 0, geometry.width, geometry.height

    def work_area(self):
        """The window manager's work area of the current desktop, or the whole screen where it
        sets none."""
        area = self.cardinals(self.root.id, "_NET_WORKAREA")
        if not area:
            return self.size()
        desktop = (self.cardinals(self.root.id, "_NET_CURRENT_DESKTOP") or [0])[0]
        return tuple(area[4 * desktop:4 * desktop + 4])

    def name(self, wid):
        for prop in ("_NET_WM_NAME", "WM_NAME"):
            value = self._property(wid, prop)
            if value:
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else value
        return ""

    def _matches(self, window, part, pid):
        try:
            if window.get_attributes().map_state != X.IsViewable:
                return False
        except error.XError:
            return False
        if pid is not None and (self.cardinals(window.id, "_NET_WM_PID") or [None])[0] != pid:
            return False
        return part in self.name(window.id)

    def find(self, part, pid=None):
        """The visible windows whose title holds `part`, of process `pid` when given, in the
        order xdotool's search gives them: a window's children, then theirs."""
        found = []

        def walk(window):
            try:
                children = window.query_tree().children
            except error.XError:
                return
            found.extend(c.id for c in children if self._matches(c, part, pid))
            for child in children:
                walk(child)

        walk(self.root)
        return found


class Native:
    """The Linux build, started directly. Its Qt logs every mouse button it reads."""

    logs_pointer = True

    def command(self, program, *args):
        return [str(program), *args]

    def stop(self):
        pass


class Wine:
    """The Windows build under Wine, in a prefix made by tests/harness/windows/wine-prefix.sh."""

    logs_pointer = False
    harness = Path(__file__).resolve().parent.parent / "harness" / "windows"

    def __init__(self, prefix):
        self.prefix = Path(prefix).resolve()

    def command(self, program, *args):
        return [str(self.harness / "wine.sh"), str(self.prefix), str(program), *args]

    def windows_path(self, path):
        return "Z:" + str(path).replace("/", "\\")

    def stop(self):
        subprocess.run(["/usr/lib/wine/wineserver", "--kill"],
                       env={**os.environ, "WINEPREFIX": str(self.prefix)},
                       stderr=subprocess.DEVNULL, check=False)


class ManagedFrame:
    """The window manager's frame around the program's own X window."""

    def __init__(self, screen):
        self.screen = screen

    def framed(self, window):
        # Mapped is not yet framed: the window manager sets the extents once it has.
        return self.screen.extents(window) is not None

    def shown(self, window):
        return self.screen.on_screen(window)

    def outer(self, window):
        """The outer frame as the program sizes it: the client area with the frame extents
        the window manager sets, which is what the user sees (mutter's frame window also holds
        invisible resize borders)."""
        x, y, width, height = self.screen.geometry(window)
        e = self.screen.extents(window) or model.Extents(0, 0, 0, 0)
        return x - e.left, y - e.top, width + e.left + e.right, height + e.top + e.bottom

    def client_origin(self, window):
        return self.screen.geometry(window)[:2]

    def desktop(self, window):
        return self.screen.size()

    def keyboard_window(self, window):
        return window

    def close_box(self, window):
        """At the right end of the title bar under each window manager tested."""
        x, y, width, _ = self.outer(window)
        return x + width - 14, y + self.screen.extents(window).top // 2

    def close(self, window):
        xdotool("mousemove", *self.close_box(window), "click", 1)

    def clicks(self, spots, gap):
        xdotool_clicks(spots, gap)


class RemoteDesktopPointer:
    """Mutter's own pointer, lent to remote-desktop clients on the session bus: its clicks
    reach what the compositor draws, as a user's do."""

    SERVICE = "org.gnome.Mutter.RemoteDesktop"
    LEFT_BUTTON = 0x110  # BTN_LEFT

    @classmethod
    def of_compositor(cls):
        """The pointer, or None where the compositor lends none."""
        (dbus,) = imported("python3-dbus", "dbus")
        bus = dbus.SessionBus()
        return cls(dbus, bus) if bus.name_has_owner(cls.SERVICE) else None

    def __init__(self, dbus, bus):
        remote = bus.get_object(self.SERVICE, "/org/gnome/Mutter/RemoteDesktop")
        path = remote.CreateSession(dbus_interface=self.SERVICE)
        self.session = dbus.Interface(bus.get_object(self.SERVICE, path),
                                      self.SERVICE + ".Session")
        self.session.Start()

    def move(self, x, y):
        # Without a screen stream only relative moves are taken: into the top-left corner,
        # where the screen stops the pointer, then on to the spot.
        self.session.NotifyPointerMotionRelative(-100000.0, -100000.0)
        self.session.NotifyPointerMotionRelative(float(x), float(y))

    def press(self, times):
        for n in range(times):
            if n:
                time.sleep(0.05)
            self.session.NotifyPointerButton(self.LEFT_BUTTON, True)
            self.session.NotifyPointerButton(self.LEFT_BUTTON, False)


class CompositorFrame(ManagedFrame):
    """A Wayland compositor's frame around the program's Xwayland window. The compositor reads
    the pointer from its own devices: xdotool's clicks reach the X windows inside Xwayland but
    never the frame. Where the compositor lends its own pointer (mutter), every click is that
    pointer's, as a user's is: xdotool moves by warping the X pointer, which Xwayland 24 may
    answer by holding the compositor's pointer to the window, and after xdotool's clicks the
    compositor's moves at times never reached Xwayland, nor its click the close box. Where it
    lends none (kwin_wayland), the clicks are xdotool's, and the close box's request is sent as
    a taskbar sends it, which the compositor answers as it answers its close box, with
    WM_DELETE_WINDOW."""

    def __init__(self, screen):
        super().__init__(screen)
        self.pointer = RemoteDesktopPointer.of_compositor()

    def shown(self, window):
        # Xwayland's screen holds nothing: the compositor shows its windows on its own outputs.
        return True

    def close(self, window):
        if self.pointer:
            self.click(*self.close_box(window), 1)
        else:
            self.screen.request_close(window)

    def clicks(self, spots, gap):
        if not self.pointer:
            super().clicks(spots, gap)
            return
        for spot in spots:
            self.click(*spot)
            time.sleep(gap)

    def click(self, x, y, times):
        """The compositor hands its pointer to a window it shows, and Xwayland then has it at
        the spot; a window just mapped it shows a little later, and a move before that reaches
        nothing, so the move is made again until the pointer has arrived."""
        def arrived():
            self.pointer.move(x, y)
            return eventually(lambda: self.screen.pointer() == (x, y), 0.2)

        if not eventually(arrived):
            raise Failure(f"the compositor's pointer never reached {x} {y} on Xwayland")
        self.pointer.press(times)


class WineFrame:
    """Wine's own desktop: the program's X window is its whole Windows window, frame and
    caption drawn by Windows code, and the desktop, the window's parent, takes the keys."""

    def __init__(self, screen):
        self.screen = screen
        self.shape = model.WindowsFrame()

    def framed(self, window):
        return True

    def shown(self, window):
        return self.screen.on_screen(window)

    def outer(self, window):
        return self.shape.outer(*self.screen.geometry(window))

    def client_origin(self, window):
        x, y, _, _ = self.screen.geometry(window)
        dx, dy = self.shape.client_origin()
        return x + dx, y + dy

    def desktop(self, window):
        return self.screen.geometry(self.screen.parent(window))

    def keyboard_window(self, window):
        return self.screen.parent(window)

    def close_box(self, window):
        return self.shape.close_box(self.outer(window))

    def close(self, window):
        xdotool("mousemove", *self.close_box(window), "click", 1)

    def clicks(self, spots, gap):
        xdotool_clicks(spots, gap)


class Run:
    """One test's run of the program: its working directory and what it wrote, told with every
    failure."""

    def __init__(self, program, runner, expected=None):
        self.program = Path(program).resolve()
        self.runner = runner
        self.expected = Path(expected).resolve() if expected else None
        self.work = Path(tempfile.mkdtemp())
        os.chdir(self.work)
        self.log = self.work / "program.log"
        self.process = None
        self.cleanups = []

    def close(self):
        self.stop_program()
        for cleanup in reversed(self.cleanups):
            cleanup()
        os.chdir("/")
        shutil.rmtree(self.work, ignore_errors=True)

    def stop_program(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
        self.runner.stop()

    def fail(self, message):
        raise Failure(message)

    def program_lines(self):
        return self.log.read_text(errors="replace").splitlines() if self.log.exists() else []

    def diagnostics(self):
        lines = []
        if self.process and self.process.poll() is None:
            lines.append("the program is still running")
        lines.append("the program's last messages:")
        lines += [line for line in self.program_lines() if not self.is_trace(line)][-20:]
        return lines

    def is_trace(self, line):
        """A line of the input trace asked for, not a message of the program's."""
        return "qt.qpa.input.events" in line

    def start(self, *args, env=None):
        self.process = subprocess.Popen(
            self.runner.command(*args), stderr=self.log.open("w"),
            env={**os.environ, "QT_LOGGING_RULES": "qt.qpa.input.events=true", **(env or {})})

    def ended_with_status_0(self):
        if not eventually(lambda: self.process.poll() is not None):
            self.fail("the program did not end")
        if self.process.returncode != 0:
            self.fail(f"the program ended with status {self.process.returncode}")

    def report_is_expected(self, path="report.txt"):
        path = Path(path)
        expected = self.expected.read_bytes()
        if eventually(lambda: path.is_file() and path.read_bytes() == expected):
            return
        if not path.exists():
            self.fail(f"no {path}")
        subprocess.run(["od", "-An", "-c", str(path)], stdout=sys.stderr, check=False)
        self.fail(f"{path} differs")


class Session(Run):
    """A run on an X server: the windows the program opens there, clicked and measured."""

    def __init__(self, program, runner, expected=None):
        super().__init__(program, runner, expected)
        self.screen = Screen()
        if isinstance(runner, Wine):
            self.frame = WineFrame(self.screen)
        elif os.environ.get("WAYLAND_DISPLAY"):
            self.frame = CompositorFrame(self.screen)
        else:
            self.frame = ManagedFrame(self.screen)
        self.window = None
        self.clicks_sent = 0
        # The program's pixels are this many screen pixels.
        self.scale = int(os.environ.get("QT_SCALE_FACTOR", "1"))

    def diagnostics(self):
        """What the program wrote, with every mouse button its Qt read from the X server: a
        failure then tells clicks the program was given from clicks that never reached it."""
        if not self.log.exists():
            return []
        text = self.program_lines()
        lines = []
        if self.runner.logs_pointer:
            presses = sum("XI2 mouse press" in line for line in text)
            releases = sum("XI2 mouse release" in line for line in text)
            lines.append(f"the test clicked {self.clicks_sent} times in the last window started;"
                         f" the program read {presses} presses and {releases} releases")
        return lines + super().diagnostics()

    # The program and its windows.

    def start(self, *args, env=None):
        super().start(*args, env=env)
        self.clicks_sent = 0

    def launch(self, env=None):
        self.start(self.program, env=env)
        self.window = None
        if not eventually(self.main_window_shown):
            self.fail("no window appeared")
        if not eventually(lambda: self.frame.framed(self.window)):
            self.fail("never framed")
        # Clicked only once seen, as a respondent does.
        if not eventually(lambda: self.frame.shown(self.window)):
            self.fail("never shown on the screen")

    def main_window_shown(self):
        windows = self.windows()
        self.window = windows[0] if windows else None
        return self.window is not None

    def windows(self):
        """The program's visible windows: the main window first, then any message box."""
        return self.screen.find(model.TITLE_PART, self.process.pid)

    def window_count_is(self, count):
        return len(self.windows()) == count

    def outer(self):
        return self.frame.outer(self.window)

    def outer_is(self, want):
        return self.outer() == tuple(want)

    def client(self):
        return self.screen.geometry(self.window)

    def is_active(self):
        return self.screen.active() == self.frame.keyboard_window(self.window)

    # The pointer and the keys.

    def screen_spot(self, spot, times=1):
        """Client-area pixels of the window on the screen, to be clicked `times` times."""
        x, y = self.frame.client_origin(self.window)
        return x + spot[0] * self.scale, y + spot[1] * self.scale, times

    def click(self, spot, double=False, button=1):
        """A click at client-area pixels of the window; a double one twice in quick succession.
        Button 1, the left one, clicks as the frame has it clicked; 2, the middle one, through
        the X server."""
        times = 2 if double else 1
        if button == 1:
            self.frame.clicks([self.screen_spot(spot, times)], 0.02)
        else:
            x, y, _ = self.screen_spot(spot)
            xdotool("mousemove", x, y, "click", "--repeat", times, "--delay", 50, button)
            time.sleep(0.02)
        self.clicks_sent += times

    def click_start(self):
        self.click(model.START)

    def answer(self, first, last):
        for n in range(first, last + 1):
            self.click(model.answer_spot(n))

    def answer_quickly(self, first, last):
        """As answer, but the clicks 20 ms apart in one go: a quick respondent, and a quick test
        under five window managers. The window stays put meanwhile, so its place is read
        once."""
        self.frame.clicks([self.screen_spot(model.answer_spot(n))
                           for n in range(first, last + 1)], 0.02)
        self.clicks_sent += last - first + 1

    def click_close_box(self):
        self.frame.close(self.window)

    def keys(self, *keys):
        xdotool("key", "--delay", 15, *keys)


class AccessibleSession(Run):
    """A run on a Wayland compositor without Xwayland, where no client may read or drive
    another's window: the program is found on the accessibility bus (AT-SPI, run inside
    tests/harness/a11y-session.sh) and its buttons pressed through their Action interface, as
    assistive software presses them. The client area is measured as the program tells it
    there, the outer frame and the fixed size as the program asks them of the compositor (in
    libwayland's trace of its requests); the window's place is the compositor's alone."""

    def __init__(self, program, expected=None):
        super().__init__(program, Native(), expected)
        (self.atspi,) = imported("python3-pyatspi", "pyatspi")
        self.window = None

    def launch(self):
        # libwayland traces every request the program makes of the compositor.
        self.start(self.program, env={"WAYLAND_DEBUG": "client"})
        self.window = None
        if not eventually(self.main_window_shown):
            self.fail("no window appeared on the accessibility bus")

    def main_window_shown(self):
        for application in self.atspi.Registry.getDesktop(0):
            if application is None or application.get_process_id() != self.process.pid:
                continue
            # Each look reads the program's state afresh, not from the library's cache.
            application.set_cache_mask(0)
            windows = [w for w in application if w is not None and model.TITLE_PART in w.name]
            self.window = windows[0] if windows else None
        return self.window is not None

    def is_trace(self, line):
        return super().is_trace(line) or re.match(r"^\[ *[0-9.]+\] ", line) is not None

    def client_size(self):
        extents = self.window.queryComponent().getExtents(self.atspi.WINDOW_COORDS)
        return extents.width, extents.height

    def requested(self, request):
        """The arguments of the program's last request of that name to the compositor, as
        numbers (xdg_surface.set_window_geometry: the outer frame; xdg_toplevel.set_min_size
        and set_max_size: the limits to a resize), or None. libwayland 1.21 traces a request
        as "[time]  -> xdg_surface@29.set_window_geometry(0, 0, 450, 300)", 1.23 with its event
        queue and "#": "[time] {Default Queue}  -> xdg_surface#29.set_window_geometry(…)"."""
        found = None
        for line in self.program_lines():
            m = re.match(rf"^\[ *[0-9.]+\] +(\{{[^}}]*\}} +)?-> \w+[@#][0-9]+\.{request}"
                         r"\(([-0-9, ]*)\)$", line)
            if m:
                found = tuple(int(n) for n in m.group(2).split(","))
        return found

    def shown(self, name, role=None):
        """The shown control of that name (and role), or None."""
        def wanted(accessible):
            return (accessible is not None and accessible.name == name
                    and (role is None or accessible.getRole() == role)
                    and accessible.getState().contains(self.atspi.STATE_SHOWING))
        return self.atspi.findDescendant(self.window, wanted)

    def shows(self, name):
        return self.shown(name) is not None

    def press(self, name):
        """Presses the shown button of that name, once it is shown. The program takes the press
        in its own time, as a click: the caller waits for what the press brings."""
        found = []
        if not eventually(
                lambda: found.append(self.shown(name, self.atspi.ROLE_PUSH_BUTTON)) or found[-1]):
            self.fail(f"no button «{name}» shown")
        action = found[-1].queryAction()
        presses = [i for i in range(action.nActions) if action.getName(i) == "Press"]
        if not presses or not action.doAction(presses[0]):
            self.fail(f"«{name}» could not be pressed")


def run(test, session):
    """Runs one test function on its session and exits with CTest's view of it."""
    status = 0
    try:
        test(session)
        print("PASS", flush=True)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        status = 1
    except Exception:
        traceback.print_exc()
        status = 1
    finally:
        if status:
            print("\n".join(session.diagnostics()), file=sys.stderr)
        session.close()
    sys.exit(status)

# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window as the real-window tests expect to find it, worked out by hand: its states, where
its controls reach, the outer and client size it takes under a frame, and where to click.

Sizes and spots are in the window's own pixels, from the client area's top-left corner."""

from dataclasses import dataclass

TITLE = "Многофакторный личностный опросник ZUV"
# Matches the main window and its message boxes; the save dialog's own title lacks it on Windows.
TITLE_PART = "опросник ZUV"
SAVE_DIALOG_TITLE_PART = "в другой файл"
STATEMENTS = 114


@dataclass(frozen=True)
class Extents:
    """A frame's thickness on each side, as _NET_FRAME_EXTENTS gives it."""

    left: int
    right: int
    top: int
    bottom: int

    def __str__(self):
        return f"{self.left} {self.right} {self.top} {self.bottom}"


@dataclass(frozen=True)
class State:
    name: str
    # The outer size the window asks for, frame and title bar included.
    outer_width: int
    outer_height: int
    # The visible controls' right and bottom edges in the client area.
    reach_right: int
    reach_bottom: int

    @property
    def asked_size(self):
        return self.outer_width, self.outer_height

    def outer_size(self, frame: Extents):
        """The outer size under this frame: exact wherever the frame leaves room for the
        controls, grown by just what a control would otherwise lose."""
        return (max(self.outer_width, self.reach_right + frame.left + frame.right),
                max(self.outer_height, self.reach_bottom + frame.top + frame.bottom))

    def client_size(self, frame: Extents):
        width, height = self.outer_size(frame)
        return width - frame.left - frame.right, height - frame.top - frame.bottom


# The instruction box reaches 440 and the start button 250; the statement box 434 and the
# answer buttons 210; the results box 430 and «Выход» 220.
INSTRUCTIONS = State("instruction", 450, 300, 440, 250)
QUESTIONING = State("questioning", 450, 250, 434, 210)
RESULTS = State("results", 450, 250, 430, 220)


# The frame Qt's Wayland plugin draws itself where the compositor draws none, as mutter does
# for Wayland clients: its title bar makes the top 30 pixels, a border the other sides 3.
QT_WAYLAND_FRAME = Extents(3, 3, 30, 3)


def caption(n):
    """The statement box's caption over statement n."""
    return f"Утверждение № {n} из {STATEMENTS}"


def centred(area, width, height):
    """The top-left corner of a width x height rectangle centred in area (x, y, w, h)."""
    x, y, w, h = area
    return x + (w - width) // 2, y + (h - height) // 2


START = (223, 240)
YES = (162, 197)
NO = (282, 197)
EXIT = (224, 210)
# On the last «Да», where «Выход» (187..261, 200..219) appears under the pointer.
LAST_YES_WHERE_EXIT_APPEARS = (193, 205)
# Inside the results box (10..429, 10..189).
IN_THE_RESULTS = (220, 100)


def answer_spot(n):
    """«Да» for odd statements, «Нет» for even ones, as in the expected report: the spot moves
    120 px between answers, so no two clicks make a double-click."""
    return YES if n % 2 else NO


@dataclass(frozen=True)
class WindowsFrame:
    """The frame Windows code draws under Wine: a 4-pixel border and a 19-pixel caption. The
    X window is the whole Windows window rectangle, but the program sizes the part that
    Windows 10 and later show: the rectangle less the invisible resize borders their
    compositor leaves at the left, right and bottom, as wide as SM_CXSIZEFRAME +
    SM_CXPADDEDBORDER (4 px in Wine, which draws them)."""

    border: int = 4
    caption: int = 19
    resize_border: int = 4

    def client_origin(self):
        return self.border, self.border + self.caption

    def outer(self, x, y, width, height):
        return (x + self.resize_border, y, width - 2 * self.resize_border,
                height - self.resize_border)

    def close_box(self, outer):
        x, y, width, _ = outer
        return x + width - 10, y + 10


def scaled(pixels, dpi):
    """Screen pixels for the window's pixels at a Windows scale (whole at 96, 144 and 192)."""
    return pixels * dpi // 96

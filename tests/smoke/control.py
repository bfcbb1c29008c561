#!/usr/bin/python3
"""Finds a control of the running program in the accessibility tree (AT-SPI)
by the title of its window and its accessible name: by what it is, not by
where it happens to be drawn.

  control.py PID WINDOW CONTROL where  prints the screen point at its centre
  control.py PID WINDOW CONTROL text   prints its text
  control.py PID WINDOW CONTROL STATE  waits until it has STATE (checked,
                                       focused, is_default, selected, ...);
                                       !STATE: until it has not, or is gone

PID is the program's process. CONTROL is the accessible name, which may hold
shell wildcards, with "@ROLE" after it (@text, @label, ...) to tell a text box
from the label of the same name. Only windows and controls on screen count.
Each command waits for its control (where: for it to be enabled) until
SMOKE_WAIT seconds (20 unless set) have passed, then fails saying so.
"""
import fnmatch
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def has(acc, state):
    return acc.get_state_set().contains(getattr(Atspi.StateType, state.upper()))


def descendants(acc):
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(pid, window, name, role):
    """The first control on screen called NAME, of ROLE unless that is empty,
    in a window on screen titled WINDOW."""
    desktop = Atspi.get_desktop(0)
    for app in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count())):
        if app is None or app.get_process_id() != pid:
            continue
        for top in (app.get_child_at_index(k) for k in range(app.get_child_count())):
            if top is None or top.get_name() != window or not has(top, "showing"):
                continue
            for acc in descendants(top):
                if (fnmatch.fnmatchcase(acc.get_name() or "", name) and has(acc, "showing")
                        and role in ("", acc.get_role_name())):
                    return acc
    return None


def wait(pid, window, control, state):
    """The control once it has STATE; with a "!" in front, once it has not
    or is gone (then None)."""
    name, _, role = control.partition("@")
    deadline = time.monotonic() + float(os.environ.get("SMOKE_WAIT", "20"))
    while True:
        try:
            acc = find(pid, window, name, role)
            if acc is None and state.startswith("!"):
                return None
            if acc is not None and has(acc, state.lstrip("!")) != state.startswith("!"):
                return acc
        except GLib.GError:
            pass  # something went away while it was read; look again
        if time.monotonic() > deadline:
            sys.exit(f"control.py: gave up waiting for {control!r} in window {window!r} "
                     f"of process {pid} to be {state}")
        time.sleep(0.1)


def main():
    pid, window, control, command = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    if command == "where":
        box = wait(pid, window, control, "enabled").get_extents(Atspi.CoordType.SCREEN)
        print(box.x + box.width // 2, box.y + box.height // 2)
    elif command == "text":
        print(wait(pid, window, control, "showing").get_text(0, -1))
    else:
        wait(pid, window, control, command)


main()

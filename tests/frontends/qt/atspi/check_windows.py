#!/usr/bin/python3
"""Reads every window of the running editor through AT-SPI, as a screen reader does, and
checks what a person who cannot see the screen depends on.

Arguments: the drive's KivTanOr5 folder (to see the flag files the switches write); or
--installer, for the installer's window offering the languages.
Exit code 0 when every rule holds; each broken rule is printed with its window and control.
"""
import os
import subprocess
import sys
import time
import unicodedata

import pyatspi
from gi.repository import GLib

SETTINGS = sys.argv[1]
problems = []


def problem(text):
    problems.append(text)
    print("FAIL: " + text, flush=True)


def states(accessible):
    return set(accessible.getState().getStates())


def says_more_than_a_symbol(name):
    # "•", "i", "Z" and "6" say nothing of what the control does.
    return sum(1 for c in name if unicodedata.category(c)[0] in "LN") >= 2


def wait_for(condition, what, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        found = condition()
        if found:
            return found
        GLib.MainContext.default().iteration(False)
        time.sleep(0.1)
    sys.exit("gave up waiting for " + what)


def application(name="Tavi Setting"):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None

    return wait_for(find, name + " on the accessibility bus")


def shown_windows(app):
    return [w for w in app if w is not None and pyatspi.STATE_SHOWING in states(w)]


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def operable(accessible):
    wanted = {pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SENSITIVE, pyatspi.STATE_SHOWING}
    return wanted <= states(accessible)


def check_window(window):
    title = window.name
    for parent in [window] + list(descendants(window)):
        seen = set()
        for control in parent:
            if control is None or not operable(control):
                continue
            role, name = control.getRoleName(), control.name
            if not says_more_than_a_symbol(name):
                problem(f"{title}: {role} announced as {name!r}")
            if (role, name) in seen:
                problem(f"{title}: two focusable {role}s named {name!r} side by side")
            seen.add((role, name))
            # A field that only shows a caption is no place for the focus.
            if control.getRole() == pyatspi.ROLE_LABEL:
                problem(f"{title}: the label {name!r} takes the focus")
            # Every item of a radio group can take the focus, the arrows move it there.
            if control.getRole() == pyatspi.ROLE_RADIO_BUTTON:
                for item in parent:
                    if item is not None and pyatspi.STATE_FOCUSABLE not in states(item):
                        problem(f"{title}: the radio item {item.name!r} is not focusable")


def find(window, role, name):
    for control in descendants(window):
        if control.getRole() == role and control.name == name:
            return control
    return None


def press(control):
    action = control.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "Toggle"):
            action.doAction(i)
            return
    # A picture that stands for a button opens from the keyboard.
    control.queryComponent().grabFocus()
    wait_for(lambda: pyatspi.STATE_FOCUSED in states(control), f"the focus on {control.name!r}")
    subprocess.run(["xdotool", "key", "space"], check=True)


def main_window(app):
    for window in shown_windows(app):
        if find(window, pyatspi.ROLE_SCROLL_BAR, "Sensitivity:") or find(
                window, pyatspi.ROLE_SCROLL_BAR, "Citlivost:"):
            return window
    return None


# ---- Tab order: walk the focus with key presses ----
focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        focus_events.append(event.source)


def key(accessible):
    return (accessible.getRoleName(), accessible.name)


def focused_after_tab(stops, previous):
    """The control that has the focus after one Tab; `previous` when it stayed, None when no
    control has it."""
    focus_events.clear()
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    end = time.time() + 2
    still = None
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        if focus_events:
            return focus_events[-1]
        # The focus event may come late: ask the stops themselves.
        for stop in stops:
            if pyatspi.STATE_FOCUSED in states(stop):
                if key(stop) != previous:
                    return stop
                still = stop
        time.sleep(0.05)
    return still


def check_tab_order(window, first_name):
    # The keys go to the window with the X focus: give it to this one first, as a click would.
    subprocess.run(["xdotool", "search", "--name", "^" + window.name + "$", "windowfocus",
                    "--sync"], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.time() + 1
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)
    stops = [c for c in descendants(window) if operable(c)]
    # One stop per radio group: its chosen item.
    stops = [c for c in stops if c.getRole() != pyatspi.ROLE_RADIO_BUTTON
             or pyatspi.STATE_CHECKED in states(c)]
    expected = {(c.getRoleName(), c.name) for c in stops}
    visited = []
    for press in range(len(stops) + 1):
        previous = visited[-1] if visited else ("text", first_name)
        now = focused_after_tab(stops, previous)
        # Until the window has the keyboard, a key goes nowhere.
        for _ in range(3 if press == 0 else 0):
            if now is not None and key(now) != previous:
                break
            now = focused_after_tab(stops, previous)
        if now is None:
            problem(f"{window.name}: Tab moved the focus nowhere after {visited[-1:]}")
            return
        visited.append(key(now))
        if len(visited) > 1 and visited[-1] == visited[0]:
            break
    cycle = visited[:-1]
    if set(cycle) != expected or len(cycle) != len(expected):
        problem(f"{window.name}: Tab visits {len(cycle)} stops, {len(expected)} controls take "
                f"the focus; skipped {sorted(expected - set(cycle))}, "
                f"twice {sorted({v for v in cycle if cycle.count(v) > 1})}")
    # Round the window from its last stop, the first is the output folder's field.
    first = cycle.index(visited[0])
    order = cycle[first:] + cycle[:first]
    if first_name is not None:
        starts = [i for i, stop in enumerate(cycle) if stop == ("text", first_name)]
        if not starts:
            problem(f"{window.name}: Tab never reaches the field {first_name!r}")
    print(f"{window.name}: Tab visits {len(cycle)} stops", flush=True)
    return cycle


def installer():
    app = application("setup")
    window = wait_for(lambda: next(iter(shown_windows(app)), None), "the installer's window")
    items = wait_for(lambda: [c for c in descendants(window)
                              if c.getRole() == pyatspi.ROLE_RADIO_BUTTON] or None,
                     "the languages")
    check_window(window)
    names = [item.name for item in items]
    print(f"{window.name}: languages {names}", flush=True)
    if names != ["Česky", "English", "Deutsche", "Svenska", "Русский"]:
        problem(f"the installer offers {names}")
    sys.exit(1 if problems else 0)


def main():
    if SETTINGS == "--installer":
        installer()
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    app = application()
    window = wait_for(lambda: main_window(app), "the main window")
    english = find(window, pyatspi.ROLE_SCROLL_BAR, "Sensitivity:") is not None
    folder = "Directory Path:" if english else "Cesta k adresáři:"

    # The first Tab stop is the output folder's field, which has the focus at the start.
    field = find(window, pyatspi.ROLE_TEXT, folder)
    if field is None or pyatspi.STATE_FOCUSED not in states(field):
        problem(f"the output folder's field {folder!r} does not have the focus at the start")
    if find(window, pyatspi.ROLE_LABEL, folder) is None:
        problem(f"the caption {folder!r} is not static text")
    cycle = check_tab_order(window, folder)
    if cycle and cycle[-1] != ("text", folder):
        problem(f"Tab from the last stop {cycle[-2:]} does not come back to {folder!r}")

    # The switches show and announce their flag file.
    switch = "Switch Ther6.dat" if english else "Přepínač Ther6.dat"
    toggle = find(window, pyatspi.ROLE_PUSH_BUTTON, switch) or find(
        window, pyatspi.ROLE_TOGGLE_BUTTON, switch)
    flag = os.path.join(SETTINGS, "Ther6.dat")
    if toggle is None:
        problem(f"no switch {switch!r}")
    else:
        for expected_on in (True, False):
            press(toggle)
            wait_for(lambda: os.path.exists(flag) == expected_on, "Ther6.dat to follow")
            on = wait_for(lambda: (pyatspi.STATE_CHECKED in states(toggle)
                                   or pyatspi.STATE_PRESSED in states(toggle)) == expected_on
                          or None, "the switch to show it", timeout=5)
            print(f"{switch}: {'on' if expected_on else 'off'}, announced {on}", flush=True)

    # The indicators are read-only check boxes.
    indicator = "Nu Skin: all selected" if english else "Nu Skin: vše vybráno"
    box = find(window, pyatspi.ROLE_CHECK_BOX, indicator)
    if box is None or pyatspi.STATE_READ_ONLY not in states(box):
        problem(f"{indicator!r} is not a read-only check box")
    elif pyatspi.STATE_FOCUSABLE in states(box):
        problem(f"{indicator!r} claims the focus that Tab never gives it")

    # Every other window, opened as a person opens it.
    for control in list(descendants(window)):
        if control.getRole() != pyatspi.ROLE_PUSH_BUTTON or not operable(control):
            continue
        name = control.name
        # Group buttons, own preparations, colours and languages open windows; the rest
        # save, close, switch a flag or show a message.
        opens = (":" not in name and ".dat" not in name and not name.startswith("Info")
                 and name not in ("Save", "Uložit", "Close", "Konec", "DBZ", "Setting PC",
                                  "Nastavení PC"))
        if opens:
            press(control)
    wait_for(lambda: len(shown_windows(app)) >= 20 or None, "the other windows", timeout=10)
    windows = shown_windows(app)
    for shown in windows:
        check_window(shown)
    print(f"{len(windows)} windows read", flush=True)
    if len(windows) < 20:
        problem(f"only {len(windows)} windows opened")

    for line in problems:
        print("FAIL: " + line)
    sys.exit(1 if problems else 0)


main()

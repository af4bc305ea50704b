#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One control of the running program, found by what it is: its role and accessible name.

    atspi.py press ROLE NAME     the control's own action (a button's press, a radio
                                 button's or check box's toggle); only a control that is
                                 on the screen (showing) counts
    atspi.py read ROLE NAME      prints the control's text (a memo, a list's entry) or else
                                 its name
    atspi.py is ROLE NAME STATE  succeeds when the control is in STATE (checked, enabled,
                                 focused, showing …), fails when it is not
    atspi.py answers             succeeds once the program has answered a request made now
                                 (the size of its window, which no one keeps for it): its
                                 event loop has run since, and every timer of it that was
                                 due before has fired

ROLE is an AT-SPI role name ("push button", "radio button", "check box", "text",
"combo box", "label"); "push button" also where AT-SPI names it "button". NAME may be "PAGE/NAME": the control on the panel named PAGE (the
fixtures page); without a page, a control on that page is left out, so a plain NAME is the
main page's. The program is the one whose process is $E2E_APP_PID. Run inside the suite's
D-Bus session once its AT-SPI bus is up (lib.sh's e2e_a11y). The control is looked for until
it is there (up to $E2E_A11Y_WAIT seconds, 30 by default), and not at all once the program has
ended. Exit status: 0 done (or in STATE), 1 not in STATE, 2 not found or not done, 3 a press
on a control that is not enabled (it does nothing, as a click on it does)."""

import os
import sys
import time

import pyatspi

FIXTURES_PAGE = "Fixtures page"
# A role by each name that one AT-SPI or another gives it.
ROLE_NAMES = {"push button": ("push button", "button"), "button": ("push button", "button")}


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        pass
    return True


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, skip_page):
    for child in node:
        if child is None:
            continue
        if skip_page and child.getRole() == pyatspi.ROLE_PANEL and child.name == FIXTURES_PAGE:
            continue
        yield child
        yield from walk(child, skip_page)


def find(pid, role, path):
    page, _, name = path.rpartition("/")
    app = application(pid)
    if app is None:
        return []
    top = app
    if page:
        top = next((n for n in walk(app, False)
                    if n.getRole() == pyatspi.ROLE_PANEL and n.name == page), None)
        if top is None:
            return []
    return [n for n in walk(top, not page) if has_role(n, role) and n.name == name]


def has_role(node, role):
    """Whether the node's role is ROLE, by the name this AT-SPI gives it: AT-SPI 2.46 (Debian
    12) names a push button "push button", 2.56 (Debian 13) "button"."""
    return node.getRoleName() in ROLE_NAMES.get(role, (role,))


def answers(pid):
    deadline = time.monotonic() + float(os.environ.get("E2E_A11Y_WAIT", "30"))
    while alive(pid) and time.monotonic() < deadline:
        try:
            app = application(pid)
            frames = [n for n in app if n is not None and n.getRole() == pyatspi.ROLE_FRAME]
            if frames:
                # Twice: the second answer comes from a later turn of the loop, after the
                # program has handed the X server what the first turn drew or mapped.
                for _ in range(2):
                    frames[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                return 0
        except Exception:  # not in the tree yet, or an object that went away: ask again
            pass
        time.sleep(0.05)
    print(f"atspi: the program (pid {pid}) did not answer", file=sys.stderr)
    return 2


def main(argv):
    if argv == ["answers"]:
        return answers(int(os.environ["E2E_APP_PID"]))
    if len(argv) < 3 or argv[0] not in ("press", "read", "is") or (argv[0] == "is") != (len(argv) == 4):
        print(__doc__, file=sys.stderr)
        return 2
    verb, role, path = argv[0], argv[1], argv[2]
    pid = int(os.environ["E2E_APP_PID"])
    deadline = time.monotonic() + float(os.environ.get("E2E_A11Y_WAIT", "30"))
    found = []
    while True:
        try:
            found = find(pid, role, path)
            if verb == "press":  # a user presses only what is on the screen
                found = [n for n in found if n.getState().contains(pyatspi.STATE_SHOWING)]
        except Exception:  # an object that went away mid-walk: look again
            found = []
        if len(found) == 1 or time.monotonic() > deadline or not alive(pid):
            break
        time.sleep(0.05)
    if len(found) != 1:
        print(f"atspi: {len(found)} {'showing ' if verb == 'press' else ''}controls of role "
              f"{role!r} named {path!r} in the program "
              f"(pid {pid}{', ended' if not alive(pid) else ''}), not one", file=sys.stderr)
        return 2
    node = found[0]
    if verb == "press":
        if not node.getState().contains(pyatspi.STATE_ENABLED):
            print(f"atspi: {path!r} is not enabled: a press does nothing", file=sys.stderr)
            return 3
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for wanted in ("Press", "Toggle", "press", "toggle"):
            if wanted in names:
                return 0 if action.doAction(names.index(wanted)) else 2
        print(f"atspi: {path!r} offers {names}, no press or toggle", file=sys.stderr)
        return 2
    if verb == "read":
        try:
            text = node.queryText()
            print(text.getText(0, text.characterCount))
        except NotImplementedError:
            print(node.name)
        return 0
    state = pyatspi.STATE_VALUE_TO_NAME
    wanted = [value for value, name in state.items() if name == argv[3]]
    if not wanted:
        print(f"atspi: no state {argv[3]!r}", file=sys.stderr)
        return 2
    return 0 if node.getState().contains(wanted[0]) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

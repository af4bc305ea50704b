#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pairwick through AT-SPI, as a screen reader sees it.

Run inside a private D-Bus session with DISPLAY set: accessibility.py PROGRAM FOLDER.
Starts the AT-SPI bus and the program in FOLDER, then checks the accessibility tree and
works a 4-number Turbo draw through the controls' actions."""

import os
import re
import signal
import subprocess
import sys
import time

program, folder = sys.argv[1], sys.argv[2]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def ok(message):
    print("ok: " + message)


app = None


def finish(code):
    if app is not None and app.poll() is None:
        app.send_signal(signal.SIGTERM)  # ends the program as Escape does
        try:
            app.wait(20)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
        # A clean end, also for a checking build (a sanitizer's finding ends it otherwise).
        if app.returncode != 0:
            print(f"FAIL: the program ended with {app.returncode}", file=sys.stderr)
            code = 1
    sys.exit(code)


def wait_for(what, condition, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if app is not None and app.poll() is not None:  # no use waiting on a program that ended
            fail(f"the program ended ({app.returncode}) while waiting for {what}")
            with open(os.path.join(folder, "program.log")) as log:
                print(log.read()[-4000:], file=sys.stderr)
            sys.exit(1)
        try:
            value = condition()
        except Exception:  # an object that went away mid-walk: look again
            value = None
        if value:
            return value
        time.sleep(0.05)
    fail("timed out waiting for " + what)
    finish(1)


# The session bus starts the AT-SPI bus on the first request for its address; it must be up
# before the program starts, or the program finds no accessibility bus.
wait_for("the AT-SPI bus", lambda: subprocess.run(
    ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
     "org.a11y.Bus.GetAddress"], stdout=subprocess.DEVNULL,
    stderr=subprocess.DEVNULL).returncode == 0)

import pyatspi  # noqa: E402  (connects to the bus started above)
from gi.repository import GLib  # noqa: E402

env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
with open(os.path.join(folder, "program.log"), "w") as log:
    app = subprocess.Popen([program], cwd=folder, env=env, stdout=log, stderr=log)

desktop = pyatspi.Registry.getDesktop(0)


def find_frame():
    for application in desktop:
        if application is None or application.name != "pairwick":
            continue
        for child in application:
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME and \
                    child.name == "Pairwick":
                return child
    return None


frame = wait_for("the main window in the accessibility tree", find_frame)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


nodes = list(walk(frame))
ok(f"{len(nodes)} accessible objects below the window")


def named(role, name, within=None):
    return [n for n in (nodes if within is None else list(walk(within)))
            if n.getRole() == role and n.name == name]


def one(role, name, within=None):
    found = named(role, name, within)
    if len(found) != 1:
        fail(f"{len(found)} objects of role {role} named {name!r}, not one")
        return None
    return found[0]


# -- names and roles ---------------------------------------------------------------------------
labels = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
for prefix, count in (("Slot", 128), ("Lottery number", 6), ("Fixture slot", 16)):
    places = [name for name in labels if re.fullmatch(prefix + r" \d+: .*", name)]
    expected = [f"{prefix} {k}: empty" for k in range(1, count + 1)]
    if places != expected:
        fail(f"{prefix} labels are {places[:3]}… ({len(places)}), not {expected[:3]}… ({count})")
ok("128 number slots, 6 lottery labels and 16 fixture slots named by place, all empty")
for name in ("Number display: empty", "Winner is", "Output", "Matches.txt", "Teams", "Weeks"):
    one(pyatspi.ROLE_LABEL, name)
for name in ("Match list", "Lottery history", "Notice board"):
    one(pyatspi.ROLE_TEXT, name)
teams = one(pyatspi.ROLE_COMBO_BOX, "Teams")
week = one(pyatspi.ROLE_COMBO_BOX, "Week")
for combo, caption in ((teams, "Teams"), (week, "Weeks")):
    if combo is None:
        continue
    labelled_by = [relation.getTarget(i).name for relation in combo.getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                   for i in range(relation.getNTargets())]
    if labelled_by != [caption]:
        fail(f"the {combo.name} list is labelled by {labelled_by}, not [{caption!r}]")
ok("memos and lists named after their purpose, the lists labelled by their captions")

pages = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PANEL}
main_page = frame[0]
fixtures_page = pages.get("Fixtures page")
if fixtures_page is None:
    fail("no panel named 'Fixtures page'")
    finish(1)
# Each page's push buttons in the window's order, with their hints.
want_buttons = {
    "main": [("Exit", "Leave the Program\nand keep the Lottery Numbers"), ("Help", ""),
             ("Print File", "Opens Notepad for\nPrinting or Saving as"),
             ("Save to File", "Save to either Matches.txt\nor Lottnum.txt"),
             ("Clear", "Clear for\nNext Draw"),
             ("Generate", "Generates Random Numbers\nto create Matches"),
             ("Quit", "Ends Pairwick at once, as Escape does"),
             ("Weekly", "Weekly\nFixtures Page")],
    "fixtures": [("Generate", "Generate First Week's\nNumbers"),
                 ("Week One", "Copy First Weeks\nFixtures to Memoboard"),
                 ("Clear", "Clear for\nNext Draw"), ("Next Week", "Next Week\nFixtures"),
                 ("Print", "Use Notepad to\nPrint or Save as"), ("Help", ""),
                 ("Close", "Close this Page")],
}
main_buttons = [n for n in walk(main_page) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and n.parent != fixtures_page]
fixture_buttons = [n for n in walk(fixtures_page) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
for page, found in (("main", main_buttons), ("fixtures", fixture_buttons)):
    seen = [(b.name, b.description) for b in found]
    if seen != want_buttons[page]:
        fail(f"push buttons of the {page} page: {seen}, not {want_buttons[page]}")
ok("picture and shadow buttons are push buttons named by their captions, hints as descriptions")

radios = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]
want_radios = ["128 Numbers", "64 Numbers", "32 Numbers", "16 Numbers", "8 Numbers", "4 Numbers",
               "Lottery"]
if radios != want_radios:
    fail(f"radio buttons {radios}, not {want_radios}")
one(pyatspi.ROLE_CHECK_BOX, "Sound")
for node in nodes:
    if node.name in ("Button2", "fooler", "Speed"):
        fail(f"{node.getRoleName()} {node.name!r} is in the accessibility tree")
    if "&" in node.name:
        fail(f"{node.getRoleName()} {node.name!r} shows its access-key marker")
controls = (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
            pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX)
unnamed = [n.getRoleName() for n in nodes if n.getRole() in controls and not n.name.strip()]
if unnamed:
    fail(f"controls without a name: {unnamed}")
ok("the cancel button named for what it does; no stand-in, no hidden caption, no access-key "
   "markers, no unnamed control")


# -- a 4-number Turbo draw through the controls' actions --------------------------------------
def act(node, *names):
    action = node.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for wanted in names:
        if wanted in available:
            action.doAction(available.index(wanted))
            return
    fail(f"{node.name!r} offers {available}, none of {names}")
    finish(1)


def state(node, which):
    return node.getState().contains(which)


four = one(pyatspi.ROLE_RADIO_BUTTON, "4 Numbers")
act(four, "Press", "Toggle")
wait_for("4 Numbers checked", lambda: state(four, pyatspi.STATE_CHECKED))
speed = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == "Default"]
if len(speed) != 1:
    fail("no speed list reading 'Default'")
    finish(1)
speed_text = [n for n in walk(speed[0]) if n.getRole() == pyatspi.ROLE_TEXT][0]
speed_text.queryEditableText().setTextContents("Turbo")
wait_for("the speed Turbo", lambda: speed[0].name == "Turbo")

announced = []  # the window's new names
slot_changes = set()  # the new names of labels


def on_name_change(event):
    # The event carries its object; its name is read back as the event arrives.
    try:
        name = event.source.name
    except Exception:
        return
    if event.source == frame:
        announced.append(name)
    elif name.startswith("Slot "):
        slot_changes.add(name)


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
generate = [b for b in main_buttons if b.name == "Generate"][0]
act(generate, "Press")
loop = GLib.MainLoop()
deadline = time.monotonic() + 30


def check():
    if frame.name == "2 Matches created" and "2 Matches created" in announced:
        loop.quit()
    elif time.monotonic() > deadline:
        loop.quit()
    return True


GLib.timeout_add(50, check)
loop.run()
pyatspi.Registry.deregisterEventListener(on_name_change, "object:property-change:accessible-name")
if frame.name != "2 Matches created":
    fail(f"the window reads {frame.name!r} after the draw, not '2 Matches created'")
if "2 Matches created" not in announced:
    fail(f"the status was not announced; name changes seen: {announced}")
else:
    ok(f"status read and announced: {frame.name!r} (window name changes: {announced})")

nodes = list(walk(frame))
slot_names = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Slot ")]
drawn = []
for k in range(1, 5):
    match = re.fullmatch(rf"Slot {k}: (\d+)", slot_names[k - 1])
    if not match:
        fail(f"slot {k} reads {slot_names[k - 1]!r} after the draw")
        continue
    drawn.append(int(match.group(1)))
if sorted(drawn) != [1, 2, 3, 4]:
    fail(f"the four slots read {drawn}, not 1 … 4 in some order")
if slot_names[4:] != [f"Slot {k}: empty" for k in range(5, 129)]:
    fail("a slot past the fourth is not empty after a 4-number draw")
ok(f"the four slots read back: {drawn}")
told = [f"Slot {k}: {n}" for k, n in enumerate(drawn, 1)]
if not set(told) <= slot_changes:
    fail(f"the slots' new names were not all told: {sorted(set(told) - slot_changes)}")
else:
    ok(f"each slot told its new name: {told}")
memo = one(pyatspi.ROLE_TEXT, "Match list")
if memo is not None and len(drawn) == 4:
    text = memo.queryText()
    lines = text.getText(0, text.characterCount).splitlines()
    want = [f"{drawn[0]} v {drawn[1]}", f"{drawn[2]} v {drawn[3]}"]
    if lines != want:
        fail(f"the match list reads {lines}, not {want}")
    else:
        ok(f"the match list reads {lines}")
saver = one(pyatspi.ROLE_PUSH_BUTTON, "Save to File")
if saver is not None and not state(saver, pyatspi.STATE_FOCUSED):
    fail("Save to File does not have the focus after the draw")

finish(1 if failures else 0)

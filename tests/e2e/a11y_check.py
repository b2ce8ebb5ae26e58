#!/usr/bin/python3
"""Reads the running Kestrova through the accessibility bus, as a screen reader does.

Checks that the game picker's text field is there, named "Game", readable and settable;
that arrowing in the suggestions list sends an event naming the highlighted game; and that
every control a user can act on has a name. Exits 0 when all hold, 1 with the reasons.
Usage: a11y_check.py  (DISPLAY and the session bus of the running program in the environment)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INPUT_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE,
}
problems = []


def find_app(deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "kestrova" in (app.name or "").lower():
                return app
        time.sleep(0.2)
    return None


def walk(acc, depth=0, shown_only=False):
    """The object and those under it, leaving out the rows of lists and tables (a catalogue
    holds a thousand), and with shown_only what is not on the screen."""
    # A tab of a shown tab bar counts as shown even when Qt does not say so.
    if shown_only and depth > 0 and not showing(acc) and acc.getRole() != pyatspi.ROLE_PAGE_TAB:
        return
    yield acc
    if depth > 40 or acc.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE):
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1, shown_only)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def interface(acc, query):
    try:
        return query(acc)
    except NotImplementedError:
        return None


def press(tab):
    action = tab.queryAction()
    names = [action.getName(k) for k in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    time.sleep(0.4)


def main():
    app = find_app(time.time() + 60)
    if app is None:
        print("FAIL: Kestrova does not show on the accessibility bus")
        return 1

    # The Xbox page in front, through the tab list as a screen reader user would pick it.
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_PAGE_TAB and node.name == "XBOX":
            press(node)

    nodes = list(walk(app))
    pickers = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == "Game"
               and showing(n)]
    if not pickers:
        print("FAIL: no game picker on the shown page")
        return 1
    picker = pickers[0]

    # The picker's text field: a child with the text and editable-text interfaces.
    fields = [picker.getChildAtIndex(i) for i in range(picker.childCount)]
    fields = [f for f in fields if f is not None and interface(f, pyatspi.Accessible.queryEditableText)]
    if not fields:
        problems.append("the game picker shows no text field")
    else:
        field = fields[0]
        if field.name != "Game":
            problems.append(f"the picker's text field is named {field.name!r}, not 'Game'")
        field.queryComponent().grabFocus()
        editable = field.queryEditableText()
        editable.setTextContents("halo")
        text = field.queryText()
        got = text.getText(0, -1)
        if got != "halo":
            problems.append(f"text set through the bus reads back as {got!r}")

    # Typing with the keyboard opens the suggestions; Down must announce the first game.
    heard = []

    def listener(event):
        try:
            if event.source.getRole() == pyatspi.ROLE_LIST_ITEM and event.detail1 == 1:
                heard.append(event.source.name)
        except Exception:  # an object gone while the event travelled
            pass

    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:selected")
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a", "BackSpace"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", "halo 2"], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "Down"], check=True)
    deadline = time.time() + 5
    context = GLib.MainContext.default()
    while time.time() < deadline and not heard:
        context.iteration(False)
        time.sleep(0.02)
    if not any("Halo 2" in name for name in heard):
        problems.append(f"arrowing to a suggestion announced {heard!r}, not a Halo 2 row")

    # Every control a user acts on has a name: each page and each of its inner tabs is
    # brought to the front in turn, and what is then shown is read. (The About tab starts a
    # web view and is left out; hidden fields of the design are never shown.)
    unnamed = set()

    def check_shown():
        for node in walk(app, shown_only=True):
            if node.getRole() in INPUT_ROLES and not (node.name or "").strip():
                parent = node.parent
                where = f"{parent.getRoleName()} {parent.name!r}" if parent is not None else "?"
                text = interface(node, pyatspi.Accessible.queryText)
                shown = text.getText(0, 40) if text else ""
                unnamed.add(f"a {node.getRoleName()} without a name, in {where}: {shown!r}")

    def tab_lists():
        return [n for n in walk(app, shown_only=True) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]

    def shown_tab(name):
        for n in walk(app, shown_only=True):
            if n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == name:
                return n
        return None

    # Tabs are found again by name before each press: a page brought to the front may give
    # its objects new addresses on the bus.
    top = tab_lists()[-1]  # the window's own tabs come last in the tree
    def tabs_of(tab_list):
        children = (tab_list.getChildAtIndex(k) for k in range(tab_list.childCount))
        return [c.name for c in children if c is not None and c.getRole() == pyatspi.ROLE_PAGE_TAB]

    pages = tabs_of(top)
    for page in pages:
        if page == "About / Help":
            continue
        press(shown_tab(page))
        check_shown()
        inner_tabs = [name for lst in tab_lists()[:-1] for name in tabs_of(lst)]
        for name in inner_tabs:
            tab = shown_tab(name)
            if tab is not None:
                press(tab)
                # A filter with text shows its clear button, which must have a name too.
                for node in walk(app, shown_only=True):
                    if node.name == "Filter games not owned":
                        node.queryEditableText().setTextContents("a")
                        time.sleep(0.3)
                check_shown()
    problems.extend(sorted(unnamed))

    for p in problems:
        print("FAIL:", p)
    if problems:
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Reads the Lures page through the screen readers' interface, AT-SPI, as a screen reader does.

The program runs on a virtual X display with a session bus and an accessibility bus of its own.
The test brings the Lures page to the front by its tab, reads the weight, type and hook reference
of the lure shown, each through the caption that labels it, chooses another lure in the list,
waits for the program to report the changed values and reads them again. Then it opens the table
window of every lure with Ctrl+F and reads a cell with its column's caption, the count of the lures
that pass, and the message of a filter that names no field.

Usage: tst_screenreader.py PROGRAM SAMPLE_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import warnings
from pathlib import Path

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import Failure, LureTable, Processes, prepare_program, print_logs, start_buses, wait_for

WINDOW_CAPTION = "Brenk Rudida 3.0 (en)"
LURE_TYPES = {"1": "Spinner", "2": "Plug", "3": "Jerkbait"}
TYPE_PLACEHOLDER = "Jerkbait"


def as_drawn(text):
    """A value label's text as drawn: a single ampersand marks a mnemonic and is not shown."""
    shown, i = "", 0
    while i < len(text):
        if text[i] == "&":
            if text[i + 1 : i + 2] == "&":
                shown += "&"
                i += 1
        else:
            shown += text[i]
        i += 1
    return shown


def shown_values(lures, filled_rows):
    """What the Lures page shows after filling these rows in turn: a type code outside the
    table leaves the type word as it was."""
    row = filled_rows[-1]
    type_word = TYPE_PLACEHOLDER
    for filled in filled_rows:
        type_word = LURE_TYPES.get(lures.cell(1, filled), type_word)
    return {
        "Weight in grams": as_drawn(lures.cell(2, row)),
        "Type:": type_word,
        "Hook (Ref)": as_drawn(lures.cell(5, row)),
    }


def run(program, sample, work):
    lures = LureTable(sample / "tables" / "lures.st3")
    if lures.count < 3:
        raise Failure("the sample Lures table needs three lures")
    # Start-up fills the second lure, then the first.
    first = shown_values(lures, [1, 0])
    other = next(
        (
            row
            for row in range(2, lures.count)
            if all(shown_values(lures, [1, 0, row])[key] != first[key] for key in first)
        ),
        None,
    )
    if other is None:
        raise Failure("no sample lure differs from the first in weight, type and hook")
    second = shown_values(lures, [1, 0, other])

    processes = Processes()
    try:
        env = dict(os.environ)
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        env.update({"XDG_RUNTIME_DIR": str(runtime), "HOME": str(work)})
        start_buses(processes, env, work)
        os.environ.update({key: env[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})

        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib

        Atspi.init()
        context = GLib.MainContext.default()

        def pump():
            while context.iteration(False):
                pass

        # Listening before the program starts: its bridge asks at start which events are wanted.
        events = []
        listener = Atspi.EventListener.new(lambda event: events.append(event.source))
        listener.register("object:property-change:accessible-name")

        program_copy, tables, config = prepare_program(program, sample, work)
        env.update(
            {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "XDG_CONFIG_HOME": str(config)}
        )
        output = open(work / "program.log", "wb")
        brenk = processes.start([str(program_copy)], cwd=tables, env=env, stdout=output, stderr=output)

        def application():
            if brenk.poll() is not None:
                raise Failure(f"the program ended with {brenk.returncode}")
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == brenk.pid:
                    return app
            return None

        def main_window():
            app = application()
            if not app:
                return None
            for i in range(app.get_child_count()):
                window = app.get_child_at_index(i)
                if window and window.get_role() == Atspi.Role.FRAME and window.get_name() == WINDOW_CAPTION:
                    return window
            return None

        window = wait_for("the main window, a frame named by its caption", main_window, pump=pump)

        def find(root, role, name):
            stack = [root]
            while stack:
                node = stack.pop()
                if node.get_role() == role and node.get_name() == name:
                    return node
                stack.extend(node.get_child_at_index(i) for i in reversed(range(node.get_child_count())))
            return None

        def action_name(node, i):
            # The name that does not depend on the language; its newer name is missing from the bindings.
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", DeprecationWarning)
                return Atspi.Action.get_action_name(node, i)

        def press(node):
            for i in range(Atspi.Action.get_n_actions(node)):
                if action_name(node, i).lower() in ("press", "click", "toggle"):
                    Atspi.Action.do_action(node, i)
                    return
            raise Failure(f"{node.get_name()!r} cannot be pressed")

        tab = wait_for("the Lures tab", lambda: find(window, Atspi.Role.PAGE_TAB, "Lures"))
        press(tab)
        lure_list = wait_for("the Lures list", lambda: find(window, Atspi.Role.LIST, "Lures"))
        wait_for(
            "the Lures page in front",
            lambda: lure_list.get_state_set().contains(Atspi.StateType.SHOWING),
            pump=pump,
        )
        page = lure_list.get_parent()

        def labelled_values():
            """Every label of the page that a caption labels, as a screen reader finds it:
            caption -> (the label, its name, its text)."""
            values = {}
            stack = [page]
            while stack:
                node = stack.pop()
                stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
                if node.get_role() != Atspi.Role.LABEL:
                    continue
                for relation in node.get_relation_set():
                    if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
                        caption = relation.get_target(0).get_name()
                        values[caption] = (node, node.get_name(), Atspi.Text.get_text(node, 0, -1))
            return values

        def check_read(expected, when):
            values = labelled_values()
            for caption, value in expected.items():
                if caption not in values:
                    raise Failure(f"{when}: no label is labelled by {caption!r}; found {sorted(values)}")
                _, name, text = values[caption]
                if (name, text) != (value, value):
                    raise Failure(f"{when}: {caption!r} reads name {name!r}, text {text!r}; expected {value!r}")
                print(f"{when}: {caption} {name}")
            return values

        labels = check_read(first, "first lure")

        row = lure_list.get_child_at_index(other)
        if row is None or row.get_name() != lures.cell(0, other):
            raise Failure(f"row {other} of the list should read {lures.cell(0, other)!r}")
        pump()
        events.clear()
        press(row)

        # The program reports each changed label at once: a screen reader learns of the change
        # only so, and reads the label's name again.
        for caption in second:
            label = labels[caption][0]
            try:
                wait_for(f"a change of {caption!r} to be reported", lambda: label in events, pump=pump)
            except Failure as failure:
                heard = sorted({source.get_name() for source in events})
                raise Failure(f"{failure}; reported were the labels reading {heard}") from None
        check_read(second, "chosen lure")

        # The table window, opened from the Lures page by its shortcut; xdotool types as a user does.
        def keys(*typed):
            subprocess.run(["xdotool", *typed], env=env, check=True)

        keys("search", "--name", f"^{re.escape(WINDOW_CAPTION)}$", "windowfocus", "--sync")
        keys("key", "--delay", "100", "ctrl+f")

        def frame(name):
            app = application()
            for i in range(app.get_child_count() if app else 0):
                window = app.get_child_at_index(i)
                if window and window.get_role() == Atspi.Role.FRAME and window.get_name() == name:
                    return window
            return None

        try:
            table_window = wait_for("the table window", lambda: frame("Brenk Rudida: Lures"), pump=pump)
        except Failure as failure:
            app = application()
            windows = [(app.get_child_at_index(i).get_role_name(), app.get_child_at_index(i).get_name())
                       for i in range(app.get_child_count())]
            raise Failure(f"{failure}; the program's windows are {windows}") from None

        def find_role(root, role, condition=lambda node: True):
            stack = [root]
            while stack:
                node = stack.pop()
                if node.get_role() == role and condition(node):
                    return node
                stack.extend(node.get_child_at_index(i) for i in reversed(range(node.get_child_count())))
            return None

        table = wait_for("the table of lures", lambda: find_role(table_window, Atspi.Role.TABLE))
        cell = Atspi.Table.get_accessible_at(table, 0, 0)
        if cell is None or cell.get_name() != f"Name: {lures.cell(0, 0)}":
            raise Failure(f"the first cell reads {cell.get_name() if cell else None!r}, not with its caption")
        print(f"table window: {cell.get_name()}")
        count = f"{lures.count} of {lures.count} lures"
        wait_for(f"the count {count!r}", lambda: find_role(table_window, Atspi.Role.LABEL,
                                                           lambda node: node.get_name() == count), pump=pump)
        print(f"table window: {count}")

        keys("key", "--delay", "100", "ctrl+f")
        keys("type", "--delay", "50", "nosuchfield>1")
        wanted = 'unknown field "nosuchfield" at 1'
        message = wait_for(
            "the filter's message",
            lambda: find_role(table_window, Atspi.Role.LABEL, lambda node: node.get_name() == wanted),
            pump=pump,
        )
        line = find_role(table_window, Atspi.Role.ENTRY) or find_role(table_window, Atspi.Role.TEXT)
        if line is None:
            raise Failure("no filter line in the table window")
        try:
            wait_for("the filter line described by its message", lambda: line.get_description() == wanted, pump=pump)
        except Failure as failure:
            raise Failure(f"{failure}; it reads {line.get_description()!r}") from None
        print(f"table window: {message.get_name()}")
    finally:
        processes.end_all()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, sample = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    work = Path(tempfile.mkdtemp(prefix="brenk-screenreader-"))
    try:
        run(program, sample, work)
    except Failure as failure:
        print(f"FAIL: {failure}")
        print_logs(work, ("program.log", "dbus.log", "xvfb.log"))
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

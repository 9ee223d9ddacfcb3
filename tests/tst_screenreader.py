#!/usr/bin/python3
"""Reads the Lures page through the screen readers' interface, AT-SPI, as a screen reader does.

The program runs on a virtual X display with a session bus and an accessibility bus of its own.
The test brings the Lures page to the front by its tab, reads the weight, type and hook reference
of the lure shown, each through the caption that labels it, chooses another lure in the list,
waits for the program to report the changed values and reads them again.

Usage: tst_screenreader.py PROGRAM SAMPLE_DIR
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings
from pathlib import Path

# Every wait polls up to this long: the machine may be slow and busy, so it is generous.
TIMEOUT = 60.0
WINDOW_CAPTION = "Brenk Rudida 3.0 (en)"
LURE_TYPES = {"1": "Spinner", "2": "Plug", "3": "Jerkbait"}
TYPE_PLACEHOLDER = "Jerkbait"


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=TIMEOUT, pump=None):
    """Polls `condition` until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


class Processes:
    """The processes the test starts; ending them ends whatever they started in turn. The test
    adopts the orphans among them, so that it can wait until every one of them is gone."""

    def __init__(self):
        PR_SET_CHILD_SUBREAPER = 36
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.started = []

    def start(self, args, **options):
        process = subprocess.Popen(args, start_new_session=True, **options)
        self.started.append(process)
        return process

    @staticmethod
    def _parent_of(pid):
        try:
            stat = Path(f"/proc/{pid}/stat").read_text()
        except OSError:
            return None
        # The parent's id follows the state, after the command name in parentheses.
        return int(stat[stat.rindex(")") + 2 :].split()[1])

    def _family(self):
        """The test's descendants: the started processes, what they started, and what it adopted."""
        family = {os.getpid()}
        everyone = [int(entry.name) for entry in Path("/proc").iterdir() if entry.name.isdigit()]
        grew = True
        while grew:
            grew = False
            for pid in everyone:
                if pid not in family and self._parent_of(pid) in family:
                    family.add(pid)
                    grew = True
        family.discard(os.getpid())
        return family

    @staticmethod
    def _reap():
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return

    def _all_gone(self, pids, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self._reap()
            if not any(Path(f"/proc/{pid}").exists() for pid in pids):
                return True
            time.sleep(0.05)
        return False

    def end_all(self):
        ended = set()
        for sig in (signal.SIGTERM, signal.SIGKILL):
            family = self._family()
            ended |= family
            for pid in family:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            if self._all_gone(ended, 10):
                break
        for process in self.started:
            process.poll()


def read_line_from(fd, what):
    """The first line a child writes to the pipe `fd`."""
    data = b""
    deadline = time.monotonic() + TIMEOUT
    while b"\n" not in data:
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
            raise Failure(f"timed out waiting for {what}")
        chunk = os.read(fd, 4096)
        if not chunk:
            raise Failure(f"{what}: the process ended without a word")
        data += chunk
    os.close(fd)
    return data.split(b"\n")[0].decode().strip()


class LureTable:
    """The cells of lures.st3: the record count, then every column of every record."""

    def __init__(self, path):
        lines = path.read_bytes().decode("utf-8", "replace").replace("\r\n", "\n").split("\n")
        self.count = int(lines[0])
        self.cells = lines[1:]

    def cell(self, column, row):
        index = column * self.count + row
        return self.cells[index] if index < len(self.cells) else ""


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


def start_buses(processes, env, work):
    """A virtual X display and a session bus, in `env`. The session bus starts the accessibility bus
    when it is first asked for it, as on a desktop: one launcher only, for a second one could race
    it and leave a dead bus's address on the display."""
    # Without -noreset the server resets whenever its last client leaves, and refuses connections
    # while it does: the bus launcher's short visit could then shut the program out.
    read_end, write_end = os.pipe()
    processes.start(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=open(work / "xvfb.log", "wb"),
    )
    os.close(write_end)
    env["DISPLAY"] = ":" + read_line_from(read_end, "the X display")

    read_end, write_end = os.pipe()
    processes.start(
        ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
        pass_fds=(write_end,),
        env=env,
        stdout=subprocess.DEVNULL,
        stderr=open(work / "dbus.log", "wb"),
    )
    os.close(write_end)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(read_end, "the session bus")


def prepare_program(program, sample, work):
    """A copy of the program, its working folder with the sample tables, and the settings file
    that names the sample game folder, in the user's configuration folder and beside the copy."""
    tables = work / "tables"
    shutil.copytree(sample / "tables", tables)
    settings = f"[app]\r\nfs2path={(sample / 'game').resolve()}\r\n"
    config = work / "config"
    (config / "brenk-rudida").mkdir(parents=True)
    (config / "brenk-rudida" / "fsinfo.ini").write_text(settings)
    bin_dir = work / "bin"
    bin_dir.mkdir()
    shutil.copy2(program, bin_dir / program.name)
    (bin_dir / "fsinfo.ini").write_text(settings)
    return bin_dir / program.name, tables, config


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
        for log in ("program.log", "dbus.log", "xvfb.log"):
            if (work / log).exists() and (work / log).stat().st_size:
                print(f"--- {log}\n{(work / log).read_text(errors='replace')[-3000:]}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

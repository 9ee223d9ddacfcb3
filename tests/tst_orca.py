#!/usr/bin/python3
"""Runs the screen reader Orca against the program and checks what it says.

Orca, the program and a window manager run on a virtual X display with a session bus and an
accessibility bus of their own. Orca speaks through a speech server of the test's own that makes
no sound; what it would speak is read from its debug log, whose "SPEECH OUTPUT" lines say it. The
keys come from xdotool, as a user's would. From the program page's buttons, the last of which tells the tables
shown, the test goes to the tab row,
moves with the arrow keys to the Lures page, enters its list, moves down a record and goes on to
the first value of the record, checking at each step what Orca says. Last, Ctrl+F opens the table
window of every lure, whose first cell Orca reads with its column's caption.

Usage: tst_orca.py PROGRAM SAMPLE_DIR
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import tty
from pathlib import Path

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import (  # noqa: E402
    TIMEOUT,
    Failure,
    LureTable,
    Processes,
    prepare_program,
    print_logs,
    start_buses,
    wait_for,
)

WINDOW_CAPTION = "Brenk Rudida 3.0 (en)"
# Orca reads a page tab as its name, its role and its place among the tabs.
PAGE_TABS = ["Lures", "Flies", "Hooks", "Lines", "Floats", "Reels", "Feeders", "Rods", "Brenk Rudida", "Baits",
             "Groundbaits"]


def start_speech_server(processes, env, work):
    """A speech server that answers Orca and makes no sound: its one output module runs `true`."""
    config = work / "speechd"
    (config / "modules").mkdir(parents=True)
    (config / "speechd.conf").write_text(
        'AudioOutputMethod "libao"\n'
        'AddModule "silent" "sd_generic" "silent.conf"\n'
        'DefaultModule silent\n'
        'LanguageDefaultModule "en" "silent"\n'
    )
    (config / "modules" / "silent.conf").write_text(
        'GenericExecuteSynth "true"\n'
        'GenericLanguage "en" "en" "utf-8"\n'
        'AddVoice "en" "MALE1" "silent"\n'
    )
    processes.start(
        ["speech-dispatcher", "-s", "-t", "0", "-C", str(config)],
        env=env,
        stdout=subprocess.DEVNULL,
        stderr=open(work / "speechd.log", "wb"),
    )
    socket = Path(env["XDG_RUNTIME_DIR"]) / "speech-dispatcher" / "speechd.sock"
    wait_for("the speech server", socket.exists)


def write_orca_settings(folder):
    """Orca's preferences: speech on, the position of a list item spoken, keys not echoed."""
    general = {"enableSpeech": True, "enablePositionSpeaking": True, "enableKeyEcho": False,
               "enableEchoByCharacter": False, "enableEchoByWord": False, "enableBraille": False,
               "enableBrailleMonitor": False, "enableSpeechIndentation": False, "onlySpeakDisplayedText": False,
               "speechServerFactory": "orca.speechdispatcherfactory", "firstStart": False}
    profile = dict(general, profile=["Default", "default"], pronunciations={}, keybindings={})
    folder.mkdir(parents=True)
    (folder / "user-settings.conf").write_text(json.dumps(
        {"general": general, "profiles": {"default": profile}, "pronunciations": {}, "keybindings": {}}, indent=4))


class SpeechLog:
    """What Orca says, from its debug log. Orca writes the log through a buffer that it empties only
    when full, unless the log is a terminal: it is given one, and a thread keeps reading it."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self._bytes = bytearray()
        self._lock = threading.Lock()
        self._master, self._terminal = os.openpty()
        tty.setraw(self._terminal)  # the lines as written, without a terminal's line ends
        self.terminal_name = os.ttyname(self._terminal)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        with open(self.path, "wb") as copy:
            while True:
                try:
                    chunk = os.read(self._master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                copy.write(chunk)
                copy.flush()
                with self._lock:
                    self._bytes += chunk

    def said(self):
        with self._lock:
            text = self._bytes.decode("utf-8", "replace")
        # Each line: "SPEECH OUTPUT: 'what it says'", then the voice it says it in, if not the default.
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?(?:\{[^\n]*\})?$", text, re.MULTILINE)

    def mark(self):
        """From now on, only what Orca says after this."""
        self.offset = len(self.said())

    def since(self):
        return self.said()[self.offset :]

    def wait_for(self, what, condition, timeout=TIMEOUT):
        try:
            return wait_for(what, lambda: condition(" ".join(self.since())), timeout=timeout)
        except Failure:
            raise Failure(f"Orca did not say {what}; it said {self.since()}") from None


def key(env, *keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], env=env, check=True)


def in_order(pieces):
    """A check that Orca said these, in this order, among whatever else it said."""

    def said_all(said):
        at = 0
        for piece in pieces:
            at = said.find(piece, at)
            if at < 0:
                return False
            at += len(piece)
        return True

    return said_all


def press(env, speech, keys, expected):
    """Presses the keys and waits until Orca has said what is expected, in that order."""
    speech.mark()
    key(env, *keys)
    speech.wait_for(" then ".join(repr(piece) for piece in expected) + f" after {' '.join(keys)}", in_order(expected))
    print(f"{' '.join(keys)}: {speech.since()}")


# Orca will not start while another process of the user is named orca: the screen reader of the
# user's own desktop, or this test running beside itself. This Orca has a session bus, an
# accessibility bus, a speech server and settings of its own, so it is started without that check.
ORCA_WITHOUT_CHECK = """
import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_command", sys.argv[1])
command = importlib.util.module_from_spec(importlib.util.spec_from_loader("orca_command", loader))
loader.exec_module(command)
command.otherOrcas = lambda: []
sys.argv[0:2] = ["orca"]
sys.exit(command.main())
"""


def start_orca(processes, env, work):
    write_orca_settings(work / "orca")
    speech = SpeechLog(work / "orca.log")
    orca = shutil.which("orca")
    if not orca:
        raise Failure("orca is not installed (tools/setup-deps.sh installs it)")
    # The Python that the orca command names, which has Orca's modules.
    python = Path(orca).read_text().splitlines()[0].removeprefix("#!").split()
    processes.start([*python, "-c", ORCA_WITHOUT_CHECK, orca, "-u", str(work / "orca"), "--debug-file",
                     speech.terminal_name], env=env, stdout=open(work / "orca.out", "wb"), stderr=subprocess.STDOUT)
    speech.wait_for("that it is on", in_order(["Screen reader on"]), timeout=TIMEOUT)
    return speech


def run(program, sample, work):
    lures = LureTable(sample / "tables" / "lures.st3")
    if lures.count < 2:
        raise Failure("the sample Lures table needs two lures")
    processes = Processes()
    try:
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        # Orca's messages in English, and its settings in memory rather than in a settings service.
        env.update({"XDG_RUNTIME_DIR": str(runtime), "HOME": str(work), "GSETTINGS_BACKEND": "memory",
                    "LANG": "C.UTF-8", "LANGUAGE": "en"})
        start_buses(processes, env, work)
        # A window manager gives the program's window the focus, as on a desktop.
        processes.start(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                        stderr=open(work / "openbox.log", "wb"))
        start_speech_server(processes, env, work)
        speech = start_orca(processes, env, work)

        program_copy, tables, config = prepare_program(program, sample, work)
        env.update({"QT_QPA_PLATFORM": "xcb", "XDG_CONFIG_HOME": str(config)})
        output = open(work / "program.log", "wb")
        speech.mark()
        processes.start([str(program_copy)], cwd=tables, env=env, stdout=output, stderr=output)
        # The program page's first button has the focus.
        speech.wait_for("the program's window and its first button", in_order([WINDOW_CAPTION, "push button"]),
                        timeout=TIMEOUT)
        print(f"start: {speech.since()}")

        # Below the designed buttons, the button that opens other tables tells which tables are shown.
        press(env, speech, ["Tab", "Tab", "Tab"], ["Open Tables... push button", "Sample tables: "])
        # The tab row comes after the program page's buttons.
        press(env, speech, ["Tab"], ["Brenk Rudida page tab"])
        # The arrow keys move along the tab row, and each page is named as it comes.
        here = PAGE_TABS.index("Brenk Rudida")
        while PAGE_TABS[here] != "Lures":
            here -= 1
            press(env, speech, ["Left"], [f"{PAGE_TABS[here]} page tab", f"{here + 1} of {len(PAGE_TABS)}"])
        # The list follows the tab row: the list, the record shown and where it stands.
        press(env, speech, ["Tab"], ["Lures", f"List with {lures.count} items", lures.cell(0, 0), f"1 of {lures.count}"])
        # A move says the new record and its place.
        press(env, speech, ["Down"], [lures.cell(0, 1), f"2 of {lures.count}"])
        # The record's first value follows, read with its caption.
        press(env, speech, ["Tab"], [f"Weight in grams {lures.cell(2, 1)}"])
        # The table window of every lure opens on the page's shortcut, its first cell read with its caption.
        press(env, speech, ["ctrl+f"], ["Brenk Rudida: Lures", f"Name: {lures.cell(0, 0)}"])
    finally:
        processes.end_all()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, sample = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    work = Path(tempfile.mkdtemp(prefix="brenk-orca-"))
    try:
        run(program, sample, work)
    except Failure as failure:
        print(f"FAIL: {failure}")
        print_logs(work, ("program.log", "orca.out", "speechd.log", "dbus.log", "xvfb.log"))
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

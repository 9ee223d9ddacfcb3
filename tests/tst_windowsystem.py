#!/usr/bin/python3
"""Starts the real program under Xvfb and openbox and reads its three windows as the window system sees them.

    tst_windowsystem.py PROGRAM SAMPLE_FOLDER --version VERSION [--screenshots FOLDER]

The settings name a game folder without the game, so the program asks for the folder before it loads any
table: the folder chooser, modal, keeps the splash window on screen, without any timing, until the test has
read both and cancels the chooser. The About window is opened from the keyboard, through the program page's
focus order (website, Exit, About), and the windows are closed as a taskbar would close them. --screenshots
keeps a picture of each stage (needs ImageMagick's `import`).
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from Xlib import X, XK, display, error
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import APP_ID, Failure, Processes, prepare_program, start_display, wait_for  # noqa: E402

# _MOTIF_WM_HINTS: flags, then the functions and decorations that the flags say are given.
MWM_FUNCTIONS_GIVEN, MWM_DECORATIONS_GIVEN = 1 << 0, 1 << 1
MWM_FUNC = {"all": 1 << 0, "resize": 1 << 1, "move": 1 << 2, "minimize": 1 << 3, "maximize": 1 << 4, "close": 1 << 5}
MWM_DECOR = {"all": 1 << 0, "border": 1 << 1, "resizeh": 1 << 2, "title": 1 << 3, "menu": 1 << 4,
             "minimize": 1 << 5, "maximize": 1 << 6}


class Checks:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def equal(self, what, actual, expected):
        if actual == expected:
            self.passed += 1
        else:
            self.failures.append(f"{what}: got {actual!r}, expected {expected!r}")

    def true(self, what, condition, detail=""):
        if condition:
            self.passed += 1
        else:
            self.failures.append(f"{what}{': ' + detail if detail else ''}")


class XSession:
    """An Xvfb server with openbox, and what the test reads from it."""

    def __init__(self, folder):
        self.processes = Processes()
        try:
            self.start_server(folder)
        except BaseException:
            self.close()
            raise

    def start_server(self, folder):
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_CACHE_HOME=os.path.join(folder, "cache"))
        start_display(self.processes, env, Path(folder))
        self.name = env["DISPLAY"]
        self.d = display.Display(self.name)
        self.root = self.d.screen().root
        self.window_manager = self.start(["openbox", "--sm-disable"], env=env)
        wait_for("window manager", lambda: self.window_property(self.root, "_NET_SUPPORTING_WM_CHECK"))

    def start(self, command, **options):
        quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        return self.processes.start(command, **{**quiet, **options})

    def close(self):
        self.processes.end_all()

    def atom(self, name):
        return self.d.intern_atom(name)

    def property(self, window, name):
        """The property's value (bytes for text, a list of numbers otherwise), or None when it is not set."""
        try:
            value = window.get_full_property(self.atom(name), X.AnyPropertyType)
        except error.XError:
            return None
        if value is None:
            return None
        if value.format == 8:
            return bytes(value.value)
        return list(value.value)

    def window_property(self, window, name):
        values = self.property(window, name)
        return values[0] if values else None

    def text(self, window, name):
        value = self.property(window, name)
        return None if value is None else value.decode("utf-8")

    def atom_names(self, window, name):
        return [self.d.get_atom_name(a) for a in self.property(window, name) or []]

    def windows_of(self, pid):
        """The viewable windows that the window manager manages for the process, bottom to top."""
        found = []
        for wid in self.property(self.root, "_NET_CLIENT_LIST_STACKING") or []:
            window = self.d.create_resource_object("window", wid)
            try:
                viewable = window.get_attributes().map_state == X.IsViewable
            except error.XError:
                continue
            if viewable and self.window_property(window, "_NET_WM_PID") == pid:
                found.append(window)
        return found

    def describe(self):
        """What the window manager manages, for the report of a failure."""
        lines = [f"window manager running: {self.window_manager.poll() is None}"]
        for wid in self.property(self.root, "_NET_CLIENT_LIST_STACKING") or []:
            window = self.d.create_resource_object("window", wid)
            try:
                state = window.get_attributes().map_state
            except error.XError:
                state = "gone"
            lines.append(f"  window {wid:#x}: pid {self.window_property(window, '_NET_WM_PID')}, map state {state}, "
                         f"name {self.property(window, '_NET_WM_NAME')!r}, "
                         f"frame {self.property(window, '_NET_FRAME_EXTENTS')}")
        return "\n".join(lines)

    def frame_and_client(self, window):
        """The outer frame's top-left on the screen and the client area's size."""
        left, _, top, _ = self.property(window, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        geometry = window.get_geometry()
        at = window.translate_coords(self.root, 0, 0)
        return (-at.x - left, -at.y - top), (geometry.width, geometry.height)

    def press(self, *keys):
        for key in keys:
            code = self.d.keysym_to_keycode(XK.string_to_keysym(key))
            xtest.fake_input(self.d, X.KeyPress, code)
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def move_window(self, window, left, top):
        """Asks the window manager to move the window's frame, as a pager does."""
        flags = (1 << 8) | (1 << 9) | (2 << 12)  # x and y given, asked for by a pager
        event = xevent.ClientMessage(window=window, client_type=self.atom("_NET_MOVERESIZE_WINDOW"),
                                     data=(32, [flags, left, top, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()

    def activate(self, window):
        """Asks the window manager to give the window the focus, as a taskbar does."""
        event = xevent.ClientMessage(window=window, client_type=self.atom("_NET_ACTIVE_WINDOW"),
                                     data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()

    def close_window(self, window):
        """Asks the window manager to close the window, as a taskbar does."""
        event = xevent.ClientMessage(window=window, client_type=self.atom("_NET_CLOSE_WINDOW"),
                                     data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()

    def navy_pixels(self, window):
        """How many pixels of the window show the navy of the splash title."""
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data if isinstance(image.data, bytes) else image.data.encode("latin-1")
        # 24-bit TrueColor with 32 bits a pixel: blue, green, red, unused.
        return sum(1 for i in range(0, len(data) - 3, 4) if data[i:i + 3] == b"\x80\x00\x00")

    def screenshot(self, folder, name):
        if folder and shutil.which("import"):
            subprocess.run(["import", "-display", self.name, "-window", "root", os.path.join(folder, name)],
                           check=False)


def prepare_program_without_game(folder, program, sample):
    """A copy of the program whose settings name a game folder that does not hold the game, wherever the
    program looks for them (beside itself or in the user's configuration folder), a working folder with the
    sample tables, and an xdg-open that records what it is asked to open."""
    no_game = os.path.join(folder, "no-game")
    os.makedirs(no_game)
    program_copy, tables, _ = prepare_program(Path(program), Path(sample), Path(folder), game=no_game)

    # Should a key press reach the website button instead, no browser starts.
    fake_bin = os.path.join(folder, "fake-bin")
    os.makedirs(fake_bin)
    opener = os.path.join(fake_bin, "xdg-open")
    with open(opener, "w") as script:
        script.write("#!/bin/sh\necho \"$@\" >>\"$(dirname \"$0\")/opened\"\n")
    os.chmod(opener, 0o755)
    return str(program_copy), str(tables), fake_bin


def check_splash(x, splash, checks):
    checks.equal("splash _NET_WM_NAME", x.text(splash, "_NET_WM_NAME"), "")
    checks.equal("splash WM_NAME", x.property(splash, "WM_NAME"), b"")
    visible = x.text(splash, "_NET_WM_VISIBLE_NAME")
    checks.true("splash name as the window manager shows it", visible in (None, ""), repr(visible))

    hints = x.property(splash, "_MOTIF_WM_HINTS") or [0, 0, 0]
    flags, functions, decorations = hints[:3]
    checks.true("splash _MOTIF_WM_HINTS give decorations and functions",
                flags & MWM_DECORATIONS_GIVEN and flags & MWM_FUNCTIONS_GIVEN, f"hints {hints}")
    for name in ("all", "title", "menu", "minimize", "maximize", "resizeh"):
        checks.true(f"splash has no {name} decoration", not decorations & MWM_DECOR[name], f"hints {hints}")
    checks.true("splash has a border", decorations & MWM_DECOR["border"], f"hints {hints}")
    for name in ("all", "close", "minimize", "maximize", "resize"):
        checks.true(f"splash has no {name} function", not functions & MWM_FUNC[name], f"hints {hints}")

    # The frame that openbox drew: as thick at the top as at the bottom means no title bar.
    left, right, top, bottom = x.property(splash, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
    checks.true("splash frame has no title bar", 0 < top == bottom, f"frame extents {[left, right, top, bottom]}")
    checks.equal("splash place and client size", x.frame_and_client(splash), ((110, 134), (408, 171)))
    checks.true("splash is painted before the tables load", x.navy_pixels(splash) > 200)


def check_chooser(x, chooser, checks):
    checks.equal("folder chooser _NET_WM_NAME", x.text(chooser, "_NET_WM_NAME"), "Browse For Folder")
    checks.true("folder chooser is modal", "_NET_WM_STATE_MODAL" in x.atom_names(chooser, "_NET_WM_STATE"))


def check_main(x, main, caption, checks):
    checks.equal("main window _NET_WM_NAME", x.text(main, "_NET_WM_NAME"), caption)
    checks.equal("main window WM_NAME", x.text(main, "WM_NAME"), caption)
    checks.equal("main window place and client size", x.frame_and_client(main), ((209, 200), (683, 435)))


def check_about(x, about, main, checks):
    checks.equal("About window _NET_WM_NAME", x.text(about, "_NET_WM_NAME"), "About Brenk Rudida")
    checks.equal("About window WM_NAME", x.text(about, "WM_NAME"), "About Brenk Rudida")
    checks.equal("About window WM_TRANSIENT_FOR", x.window_property(about, "WM_TRANSIENT_FOR"), main.id)
    checks.equal("About window _NET_WM_WINDOW_TYPE", x.atom_names(about, "_NET_WM_WINDOW_TYPE"),
                 ["_NET_WM_WINDOW_TYPE_NORMAL"])
    checks.true("About window is modal", "_NET_WM_STATE_MODAL" in x.atom_names(about, "_NET_WM_STATE"))
    allowed = x.atom_names(about, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("CLOSE", "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "MOVE"):
        checks.true(f"window manager offers {action} on the About window", f"_NET_WM_ACTION_{action}" in allowed,
                    f"allowed {allowed}")
    stacking = x.property(x.root, "_NET_CLIENT_LIST_STACKING") or []
    checks.true("About window is stacked above the main window",
                about.id in stacking and main.id in stacking and stacking.index(about.id) > stacking.index(main.id))
    checks.equal("About window place", x.frame_and_client(about)[0], (240, 167))


def start_program(x, folder, program, tables, fake_bin):
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700)
    env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
    env.update(DISPLAY=x.name, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(folder, "config"),
               XDG_RUNTIME_DIR=runtime, HOME=folder, PATH=fake_bin + os.pathsep + env.get("PATH", ""))
    with open(os.path.join(folder, "program.log"), "wb") as log:
        return x.start([program], cwd=tables, env=env, stdout=log, stderr=subprocess.STDOUT)


def run(args, folder):
    checks = Checks()
    program, tables, fake_bin = prepare_program_without_game(folder, args.program, args.sample)
    x = XSession(folder)
    try:
        app = start_program(x, folder, program, tables, fake_bin)
        try:
            run_program(x, app, args, tables, checks)
        except Failure as failure:
            raise Failure(f"{failure}\nprogram running: {app.poll() is None}\n{x.describe()}") from None
        checks.equal("exit code after the main window is closed", app.returncode, 0)
        checks.true("no web address was opened", not os.path.exists(os.path.join(fake_bin, "opened")))
    finally:
        x.close()
    return checks


def run_program(x, app, args, tables, checks):
    alive = lambda: app.poll() is None
    window_class = b"brenk-rudida\0" + APP_ID.encode() + b"\0"

    def framed_windows():
        # Windows that openbox has framed (_NET_FRAME_EXTENTS) are fully managed.
        return [w for w in x.windows_of(app.pid) if x.property(w, "_NET_FRAME_EXTENTS")]

    splash = wait_for("splash window", lambda: (framed_windows() or [None])[0], alive=alive)
    chooser = wait_for("folder chooser", lambda: [w for w in framed_windows() if w.id != splash.id], alive=alive)[0]
    check_chooser(x, chooser, checks)
    checks.equal("folder chooser WM_CLASS", x.property(chooser, "WM_CLASS"), window_class)
    # The chooser opens over the splash: moved aside, it lets the splash be seen, repainted while it waits.
    x.move_window(chooser, 600, 500)
    try:
        wait_for("splash repainted beside the chooser", lambda: x.navy_pixels(splash) > 200, alive=alive, timeout=20)
    except Failure:
        pass  # check_splash reports it
    x.screenshot(args.screenshots, "splash.png")
    check_splash(x, splash, checks)
    checks.equal("splash WM_CLASS", x.property(splash, "WM_CLASS"), window_class)
    x.close_window(chooser)
    wait_for("folder chooser to close", lambda: chooser.id not in [w.id for w in x.windows_of(app.pid)], alive=alive,
             retry=lambda: x.close_window(chooser))

    main = wait_for("main window", lambda: [w for w in framed_windows() if w.id != splash.id], alive=alive)[0]
    check_main(x, main, f"Brenk Rudida {args.version} (en)", checks)
    checks.equal("main window WM_CLASS", x.property(main, "WM_CLASS"), window_class)
    checks.true("splash is gone", splash.id not in [w.id for w in x.windows_of(app.pid)])

    # The window manager gives the new main window the focus; the program page's focus order is
    # website, Exit, About.
    wait_for("focus on the main window", lambda: x.window_property(x.root, "_NET_ACTIVE_WINDOW") == main.id, alive=alive,
             retry=lambda: x.activate(main))
    x.screenshot(args.screenshots, "main.png")
    x.press("Tab", "Tab", "space")
    about = wait_for("About window", lambda: [w for w in framed_windows() if w.id != main.id], alive=alive)[0]
    x.screenshot(args.screenshots, "about.png")
    check_about(x, about, main, checks)
    checks.equal("About window WM_CLASS", x.property(about, "WM_CLASS"), window_class)

    x.close_window(about)
    wait_for("About window to close", lambda: about.id not in [w.id for w in x.windows_of(app.pid)], alive=alive,
             retry=lambda: x.close_window(about))
    x.close_window(main)
    wait_for("program to end", lambda: not alive(), retry=lambda: x.close_window(main))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("sample")
    parser.add_argument("--version", required=True)
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    args.sample = os.path.abspath(args.sample)
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)

    folder = tempfile.mkdtemp(prefix="brenk-windows-")
    passed = False
    try:
        checks = run(args, folder)
        for failure in checks.failures:
            print(f"FAIL: {failure}")
        print(f"windows: {checks.passed} passed, {len(checks.failures)} failed")
        passed = not checks.failures
    except Failure as failure:
        print(f"FAIL: {failure}")
        passed = False
    finally:
        log = os.path.join(folder, "program.log")
        output = open(log, "rb").read().decode("utf-8", "replace").strip() if os.path.exists(log) else ""
        if not passed and output:
            print("program output:\n" + output)
        shutil.rmtree(folder, ignore_errors=True)
    return 0 if passed else 1


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # so that a CTest timeout still cleans up
    sys.exit(main())

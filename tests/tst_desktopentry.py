#!/usr/bin/python3
"""Opens tables as a desktop does: through the installed desktop entry and the table files' MIME type.

The build is installed into a scratch prefix that a desktop's search path (XDG_DATA_DIRS) names, with its MIME
and desktop databases made as a package's triggers make them. Then, with a home and a settings file of its own:

- desktop-file-validate has nothing to say of the entry;
- xdg-mime finds the table files' type for a table named in capitals, on GNOME (through gio) and on other
  desktops (through the shared MIME database), and names the program as the type's default;
- `gio open` on a table file starts the program on the folder that holds it, which it remembers;
- "Open With" on a folder (`gio launch` with the folder) starts it on that folder;
- a start from the menu (`gio launch` alone) opens the folder last opened, or the sample tables when that folder
  holds no tables any more;
- a start from a terminal without an argument keeps its working folder.

Which folder the program opened is read from its working folder, where it reads its tables, in /proc.

Usage: tst_desktopentry.py BUILD_DIR
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import APP_ID, TIMEOUT, Failure, wait_for  # noqa: E402

MIME_TYPE = "application/x-fs2-tackle-table"


def launch(args, env):
    """Runs a command that starts the program: the program keeps what it inherits, so no pipe is waited on."""
    result = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, timeout=TIMEOUT)
    if result.returncode != 0:
        raise Failure(f"{' '.join(map(str, args))} failed ({result.returncode})")


def run(args, env, **options):
    result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=TIMEOUT, **options)
    if result.returncode != 0:
        raise Failure(f"{' '.join(map(str, args))} failed ({result.returncode}): {result.stderr.strip()}")
    return result.stdout.strip()


class Desktop:
    """A scratch prefix with the program installed, and the environment of a desktop session that uses it."""

    def __init__(self, build, root):
        self.prefix = root / "prefix"
        self.program = self.prefix / "bin" / "brenk-rudida"
        self.entry = self.prefix / "share" / "applications" / f"{APP_ID}.desktop"
        self.samples = self.prefix / "share" / "brenk-rudida" / "tables"
        self.settings = root / "config" / "brenk-rudida" / "fsinfo.ini"
        run(["cmake", "--install", str(build), "--prefix", str(self.prefix)], os.environ)
        home = root / "home"
        home.mkdir()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(home),
            "XDG_DATA_HOME": str(home / ".local" / "share"),
            "XDG_DATA_DIRS": f"{self.prefix / 'share'}:/usr/share",
            "XDG_CONFIG_HOME": str(root / "config"),
            "XDG_RUNTIME_DIR": str(root / "runtime"),
            "QT_QPA_PLATFORM": "offscreen",
        }
        (root / "runtime").mkdir(mode=0o700)
        # What a package's triggers do after installing.
        run(["update-mime-database", str(self.prefix / "share" / "mime")], self.env)
        run(["update-desktop-database", str(self.entry.parent)], self.env)
        # The sample game, so that no start asks for the game folder.
        self.settings.parent.mkdir(parents=True)
        game = self.prefix / "share" / "brenk-rudida" / "sample-game"
        self.settings.write_bytes(b"[app]\r\nfs2path=" + bytes(game) + b"\r\n")

    def on(self, desktop):
        env = dict(self.env)
        if desktop:
            env["XDG_CURRENT_DESKTOP"] = desktop
        return env

    def running(self):
        """The program's processes that run now."""
        found = []
        for entry in Path("/proc").iterdir():
            if entry.name.isdigit():
                try:
                    if os.readlink(entry / "exe") == str(self.program):
                        found.append(int(entry.name))
                except OSError:
                    pass
        return found

    def folder_opened(self, start):
        """Starts the program with `start` (a command), waits for it, and returns the folder it reads its tables
        from; the program is ended then."""
        if self.running():
            raise Failure("the program runs already")
        before = self.settings_stamp()
        start()
        pid = wait_for("the program to start", lambda: self.running())[0]
        # The folder is settled before the main window settles the game folder, which rewrites the settings file.
        wait_for("the program to settle the game folder", lambda: self.settings_stamp() != before)
        try:
            return Path(os.readlink(f"/proc/{pid}/cwd"))
        finally:
            for each in self.running():
                os.kill(each, signal.SIGTERM)
            wait_for("the program to end", lambda: not self.running())

    def settings_stamp(self):
        info = self.settings.stat()
        return info.st_ino, info.st_mtime_ns

    def remembered(self):
        for line in self.settings.read_bytes().decode().splitlines():
            if line.startswith("tablespath="):
                return Path(line[len("tablespath="):])
        return None


def check(build):
    with tempfile.TemporaryDirectory(prefix="brenk-desktop-") as scratch:
        root = Path(scratch)
        desktop = Desktop(build, root)

        report = subprocess.run(["desktop-file-validate", str(desktop.entry)], capture_output=True, text=True)
        if report.returncode != 0 or report.stdout.strip() or report.stderr.strip():
            raise Failure(f"desktop-file-validate: {report.stdout}{report.stderr}")

        # A player's tables, copied from a game folder in capitals.
        mine = root / "My Tables"
        mine.mkdir()
        for table in desktop.samples.glob("*.st3"):
            shutil.copy(table, mine / table.name.upper())
        table = mine / "LURES.ST3"

        for name, session in (("GNOME", "GNOME"), ("another desktop", "")):
            env = desktop.on(session)
            kind = run(["xdg-mime", "query", "filetype", str(table)], env)
            if kind != MIME_TYPE:
                raise Failure(f"{name}: xdg-mime takes {table.name} for {kind!r}")
            default = run(["xdg-mime", "query", "default", MIME_TYPE], env)
            if default != f"{APP_ID}.desktop":
                raise Failure(f"{name}: the default for {MIME_TYPE} is {default!r}")

        gnome = desktop.on("GNOME")
        opened = desktop.folder_opened(lambda: launch(["gio", "open", str(table)], gnome))
        if opened != mine or desktop.remembered() != mine:
            raise Failure(f"a double click on {table} opened {opened}, remembered {desktop.remembered()}")

        other = root / "other"
        shutil.copytree(mine, other)
        opened = desktop.folder_opened(lambda: launch(["gio", "launch", str(desktop.entry), str(other)], gnome))
        if opened != other or desktop.remembered() != other:
            raise Failure(f"Open With on {other} opened {opened}, remembered {desktop.remembered()}")

        opened = desktop.folder_opened(lambda: launch(["gio", "launch", str(desktop.entry)], gnome))
        if opened != other:
            raise Failure(f"the menu opened {opened}, not the folder last opened ({other})")

        # From a terminal: the working folder, whatever is remembered.
        terminal = root / "terminal"
        terminal.mkdir()
        opened = desktop.folder_opened(
            lambda: subprocess.Popen([str(desktop.program)], cwd=terminal, env=gnome, start_new_session=True,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if opened != terminal:
            raise Failure(f"a start from a terminal in {terminal} opened {opened}")

        shutil.rmtree(other)
        opened = desktop.folder_opened(lambda: launch(["gio", "launch", str(desktop.entry)], gnome))
        if opened != desktop.samples:
            raise Failure(f"with the folder last opened gone, the menu opened {opened}, not the samples")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        check(Path(sys.argv[1]).resolve())
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}")
        return 1
    print("PASS: desktop entry, MIME type and the folder opened from the desktop")
    return 0


if __name__ == "__main__":
    sys.exit(main())

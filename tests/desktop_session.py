"""What the tests that run the real program on a virtual X display share: waiting, the processes they
start and end, the display with its session bus, and a copy of the program with the sample tables."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import time
from pathlib import Path

APP_ID = "org.brenkrudida.BrenkRudida"

# Every wait polls up to this long: the machine may be slow and busy, and the sanitizer build starts
# slowly, so it is generous.
TIMEOUT = 90.0


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=TIMEOUT, pump=None, alive=None, retry=None):
    """Polls `condition` until it returns something true, and returns that. Fails at the timeout, or as
    soon as alive(), when given, turns false. retry(), when given, is done again every two seconds while
    waiting: a request that the program could not take at that moment (a close while a modal window was
    still going away) is asked again, as a user would click again."""
    deadline = time.monotonic() + timeout
    next_retry = time.monotonic() + 2
    while True:
        if pump:
            pump()
        result = condition()
        if result:
            return result
        if retry and time.monotonic() > next_retry:
            retry()
            next_retry = time.monotonic() + 2
        if alive and not alive():
            raise Failure(f"the program ended while waiting for {what}")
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


def start_display(processes, env, work):
    """A virtual X display, in `env`."""
    # Without -noreset the server resets whenever its last client leaves, and refuses connections
    # while it does: a short visit (the bus launcher's, the window manager's) could then shut the program out.
    read_end, write_end = os.pipe()
    processes.start(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=open(work / "xvfb.log", "wb"),
    )
    os.close(write_end)
    env["DISPLAY"] = ":" + read_line_from(read_end, "the X display")


def start_buses(processes, env, work):
    """A virtual X display and a session bus, in `env`. The session bus starts the accessibility bus
    when it is first asked for it, as on a desktop: one launcher only, for a second one could race
    it and leave a dead bus's address on the display."""
    start_display(processes, env, work)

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


def prepare_program(program, sample, work, game=None):
    """A copy of the program, its working folder with the sample tables, and the settings file that
    names the game folder (the sample game unless told), in the user's configuration folder and
    beside the copy."""
    tables = work / "tables"
    shutil.copytree(sample / "tables", tables)
    game = (sample / "game").resolve() if game is None else game
    settings = b"[app]\r\nfs2path=" + os.fsencode(game) + b"\r\n"
    config = work / "config"
    (config / "brenk-rudida").mkdir(parents=True)
    (config / "brenk-rudida" / "fsinfo.ini").write_bytes(settings)
    bin_dir = work / "bin"
    bin_dir.mkdir()
    shutil.copy2(program, bin_dir / program.name)
    (bin_dir / "fsinfo.ini").write_bytes(settings)
    return bin_dir / program.name, tables, config


class LureTable:
    """The cells of lures.st3: the record count, then every column of every record."""

    def __init__(self, path):
        lines = path.read_bytes().decode("utf-8", "replace").replace("\r\n", "\n").split("\n")
        self.count = int(lines[0])
        self.cells = lines[1:]

    def cell(self, column, row):
        index = column * self.count + row
        return self.cells[index] if index < len(self.cells) else ""


def print_logs(work, names):
    """The end of each of these logs in `work`, for the report of a failure."""
    for log in names:
        if (work / log).exists() and (work / log).stat().st_size:
            print(f"--- {log}\n{(work / log).read_text(errors='replace')[-3000:]}")

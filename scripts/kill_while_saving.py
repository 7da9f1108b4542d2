#!/usr/bin/env python3
"""Kills the real program at random moments while it saves, and checks every restart. Needs strace.

strace delivers SIGKILL at a randomly chosen write to the save file, so every kill lands inside a save or a
checkpoint, and its trace tells how many saves had finished. Each save gives the row it writes a new, higher
rowid, so the file shows how many of them it has kept.
"""

import argparse
import contextlib
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ENVIRONMENT = os.environ | {
    "SDL_VIDEODRIVER": "offscreen",
    "SDL_RENDER_DRIVER": "software",
    "SDL_FRAMEBUFFER_ACCELERATION": "0",
    "SDL_AUDIODRIVER": "dummy",
}
IDLE_SECONDS = 0.4
PLAYER = {
    "UserData": {"coins": 4321},
    "PropLevelBallData": {"cutValue": 1, "cutRow": 2, "addBall": 3, "doubleLife": 4},
    "EndlessModeData": {"endlessModeCheckPoint": 7, "endlessModeBestScore": 88},
    "DataGameLevelsName": [{"level_state": 2, "level_star": 3, "level_score": 900}] * 60,
    "DataThemeName": [1, 2, 1],
}
# In SQLite's log, a frame header whose second word is not zero ends a transaction with the page after it.
FINISHED_SAVE = re.compile(r'"(?:\\x..){4}(?!(?:\\x00){4})[^"]*"\.*, 24, \d+\) += 24\n.*pwrite64.* = \d+\n')


PROGRESS_SECONDS = 8
PACKAGES = Path(__file__).resolve().parent / "packages.sh"


class Failure(Exception):
    pass


# Set by Ctrl-C or a failure, so that the work under way ends at its next step.
stopping = threading.Event()


class Help(argparse.ArgumentDefaultsHelpFormatter):
    """Adds each option's default to its help, where it has one."""

    def _get_help_string(self, action):
        if action.default is None or action.default is False:
            return action.help
        if action.choices is not None and action.default == list(action.choices):
            return f"{action.help} (default: all)"
        return super()._get_help_string(action)


class Options(argparse.ArgumentParser):
    """A check's options, with the game's program among them. A bad value is refused in one line that says what
    was wanted, and --help shows the defaults."""

    def __init__(self, doc):
        super().__init__(description=doc.splitlines()[0], formatter_class=Help)
        self.add_argument("--game", type=Path, default=Path(__file__).parent.parent / "build/tavorin",
                          metavar="PROGRAM", help="the game's program")

    def error(self, message):
        self.exit(2, f"{self.prog}: {message}\n")


def whole_number(least):
    """An option's type: a whole number of at least that."""
    def parse(text):
        with contextlib.suppress(ValueError):
            if (number := int(text)) >= least:
                return number
        raise argparse.ArgumentTypeError(f"wants a whole number of {least} or more, not {text!r}")
    return parse


def seconds(text):
    """An option's type: a number of seconds above 0."""
    with contextlib.suppress(ValueError):
        if (number := float(text)) > 0:
            return number
    raise argparse.ArgumentTypeError(f"wants a number of seconds above 0, not {text!r}")


@contextlib.contextmanager
def workers(jobs):
    """A pool of that many threads. Once the check stops, the work that has not begun is dropped; the work under
    way ends with its game, which Ctrl-C in a terminal interrupts too."""
    pool = ThreadPoolExecutor(jobs)
    try:
        yield pool
    except KeyboardInterrupt:
        interrupted()
        raise
    except BaseException:
        stopping.set()
        raise
    finally:
        pool.shutdown(cancel_futures=stopping.is_set())


def interrupted():
    """Says in one line that Ctrl-C has stopped the check, unless the check was stopping already, before the runs
    under way have ended. Returns True."""
    if not stopping.is_set():
        stopping.set()
        print("Stopped by Ctrl-C: the runs under way are ending, then what was found so far follows.",
              file=sys.stderr, flush=True)
    return True


def ready(program, tools=("strace",)):
    """Ends with one line when the game is not built. Installs the tools that a check needs through packages.sh
    where it may, else ends with one line that says what to install."""
    if not program.is_file() or not os.access(program, os.X_OK):
        sys.exit(f"{program} is not built: cmake --preset release && cmake --build --preset release")
    if all(shutil.which(tool) for tool in tools):
        return
    if os.geteuid() == 0 or subprocess.run(["sudo", "-n", "true"], capture_output=True).returncode == 0:
        subprocess.run(["bash", "-c", 'source "$0" && install_missing "${hand_check_packages[@]}"', PACKAGES],
                       stdout=sys.stderr, stderr=subprocess.DEVNULL)
    missing = [tool for tool in tools if not shutil.which(tool)]
    if missing:
        sys.exit(f"this check needs {' and '.join(missing)}: install it with apt-get install {' '.join(missing)}")


class Progress:
    """Says on stderr every few seconds how far a long check has come, so that a quiet one is not taken for hung."""

    def __init__(self):
        self.began = time.monotonic()
        self.lock = threading.Lock()
        self.what, self.done, self.total = "starting", 0, None
        self.stopped = threading.Event()
        self.thread = threading.Thread(target=self.tell, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.stopped.set()
        self.thread.join()

    def stage(self, what, total=None):
        with self.lock:
            self.what, self.done, self.total = what, 0, total

    def step(self):
        with self.lock:
            self.done += 1

    def tell(self):
        while not self.stopped.wait(PROGRESS_SECONDS):
            with self.lock:
                count = f": {self.done} of {self.total}" if self.total is not None else ""
                print(f"  ... {self.what}{count}, {time.monotonic() - self.began:.0f} s in", file=sys.stderr,
                      flush=True)


def expect(holds, message):
    if not holds:
        raise Failure(message)


def contains(saved, wanted):
    if isinstance(wanted, dict):
        return all(contains(saved[name], value) for name, value in wanted.items())
    if isinstance(wanted, list):
        return len(saved) >= len(wanted) and all(map(contains, saved, wanted))
    return saved == wanted


def quit_when_idle(game, trace):
    """Closes the game once it has saved and then stopped writing, unless it ends first."""
    seen = ""
    while True:
        with contextlib.suppress(subprocess.TimeoutExpired):
            game.wait(IDLE_SECONDS)
            return
        writes = trace.read_text()
        if writes == seen and FINISHED_SAVE.search(writes):
            with contextlib.suppress(ProcessLookupError):
                os.kill(int(writes.split()[0]), signal.SIGTERM)
            return
        seen = writes


class Player:
    """One data folder, which lives through many kills."""

    def __init__(self, program, folder):
        self.folder = folder
        self.command = [program, "--size", "180x320", "--data-dir", folder]
        # Today's login is counted already, so that its reward leaves the coins alone.
        login = {"SevenDaysLogin": {"currentLoginDate": time.localtime().tm_mday, "continuousLoginDays": 1}}
        with contextlib.closing(sqlite3.connect(folder / "prefs.db")) as file, file:
            # In the store's own form, so that no commit goes to adding its columns; the rows, which carry no
            # checksum yet, are trusted because they read as their records.
            file.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value, seq INTEGER, sum INTEGER)")
            file.executemany("INSERT INTO prefs (key, value) VALUES (?, ?)",
                             [(key, json.dumps(record)) for key, record in (PLAYER | login).items()])

    def inspect(self):
        """Checks the saves and returns the newest rowid. It reads a copy, to leave recovery to the game."""
        with tempfile.TemporaryDirectory() as copy:
            for path in self.folder.glob("prefs.db*"):
                expect("damaged" not in path.name, "the save file was moved aside")
                shutil.copy(path, copy)
            with contextlib.closing(sqlite3.connect(Path(copy) / "prefs.db")) as file:
                expect(file.execute("PRAGMA integrity_check").fetchone() == ("ok",), "the file is corrupt")
                records = dict(file.execute("SELECT key, value FROM prefs"))
                expect(not any(key.endswith(".damaged") for key in records), "a record was set aside")
                for key, wanted in PLAYER.items():
                    expect(contains(json.loads(records[key]), wanted), f"{key} has changed")
                return file.execute("SELECT max(rowid) FROM prefs").fetchone()[0]

    def play(self, kill_at=None):
        """Returns the trace of the program's writes."""
        trace = self.folder / "trace"
        kill = ["-e", f"inject=pwrite64:signal=KILL:when={kill_at}"] if kill_at else []
        before = self.inspect()
        trace.write_text("")
        strace = ["strace", "-f", "-qq", "-xx", "-s8", "-o", trace, "-e", "trace=pwrite64", *kill]
        with subprocess.Popen(strace + self.command, env=ENVIRONMENT, stderr=subprocess.PIPE, text=True) as game:
            quit_when_idle(game, trace)
            errors = game.stderr.read()
        writes = trace.read_text()
        expect(game.returncode == 0 or "killed by SIGKILL" in writes,
               f"the game ended with {game.returncode}: {errors}")
        expect("tavorin:" not in errors, errors)
        finished = len(FINISHED_SAVE.findall(writes))
        kept = self.inspect() - before
        expect(kept >= finished, f"{finished} saves had finished, but only {kept} were kept")
        return writes


def survive(program, kills, seed, progress):
    """Returns how many saves had finished before the kills."""
    chance = random.Random(seed)
    finished = 0
    with tempfile.TemporaryDirectory() as folder:
        player = Player(program, Path(folder))
        player.play()
        while kills and not stopping.is_set():
            # This undisturbed run is also the restart after the last kill.
            count = player.play().count("pwrite64(")
            writes = player.play(kill_at=chance.randint(1, max(count, 1)))
            if "killed by SIGKILL" in writes:
                kills -= 1
                progress.step()
                finished += len(FINISHED_SAVE.findall(writes))
        if not stopping.is_set():
            player.play()
    return finished


def main():
    parser = Options(__doc__)
    parser.add_argument("--kills", type=whole_number(1), default=200, help="kills inside a save")
    parser.add_argument("--jobs", type=whole_number(1), default=4, help="data folders that are played side by side")
    parser.add_argument("--seed", type=whole_number(0), help="of the random kills (default: a new one each run)")
    options = parser.parse_args()
    seed = random.randrange(10**6) if options.seed is None else options.seed
    ready(options.game)

    def job(index):
        return survive(options.game, len(range(index, options.kills, options.jobs)), seed + index, progress)

    stopped = False
    try:
        with Progress() as progress, workers(options.jobs) as pool:
            progress.stage("kills", options.kills)
            runs = [pool.submit(job, index) for index in range(options.jobs)]
            try:
                finished = sum(run.result() for run in runs)
            except KeyboardInterrupt:
                stopped = interrupted()
                finished = sum(run.result() for run in runs)
    except Failure as failure:
        sys.exit(f"seed {seed}: {failure}")
    if stopped:
        print(f"{progress.done} of {options.kills} kills inside a save before Ctrl-C: every restart was clean, and "
              f"all {finished} finished saves were kept")
        sys.exit(130)
    print(f"{options.kills} kills inside a save: every restart was clean, and all {finished} finished saves were kept")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Kills the real program at every call that changes its saves, one call at a time, and judges the next start.

Each scenario is a fresh data folder made from one long-played player: 4321 coins, 61 won levels in the file and 60
in its last good copy. One run under strace lists every call that changes the store (a rename, link, unlink, sync,
truncate or write of a prefs.db* file or of the folder, and each open that creates or truncates one). Then, for each
of those calls, a run is killed by strace exactly there, and the program is started again undisturbed and quit. The
store it leaves must hold the newest sound version of the player's progress, and what the restart says on stderr
must be true: no entry called older that came back newest, none started anew that exists, and no word of damage
where nothing was damaged. strace counts a call's invocations per thread, so each kill is aimed through a path
filter under which no other thread reaches the same count first; the trace of the kill tells where it landed.

Beyond single kills: two kills in a row, the second in the start that finishes the first one's rebuild; another
program's open, read and close of the store before a kill; another program's brief lock, one that keeps readers out
from before the start or one that keeps writers out as the game is told to quit, which the run must wait out and
then open and save as any other, killed at each call; a file put back in place of a folder that kept the start out
by plain writes, and then its log that holds the last saves, each in four parts a second apart, as a copy by hand
may write them, killed at each call; a daily reward due while a folder stands in the file's place, the file put back
meanwhile, undisturbed and then killed at each call that changes the store after the file is back (the reward waits
for the file, and may be lost until its own save is committed, never what the file held); a late open of a file
whose quests' record is damaged, after another program's lock kept the start out, whose damage must be named before
the kill or by the restart; and a power cut. For the last, a rebuild, a save during play with the last good copy
after it, a late open, a late open of a file put back by plain writes, and that late open of a damaged record are
traced with every byte they write. Each sync (a file's data by its own fsync or fdatasync, names by the folder's)
marks a cut: the folder keeps only what had been synced by then, then each in-order prefix of the calls made since,
the last write whole or torn. The game starts on each distinct folder, and is judged against the newest progress
that SQLite reads from the synced file or last good copy.
Needs strace, which it installs through packages.sh where it may.
"""

import contextlib
import ctypes
import dataclasses
import hashlib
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
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

from damage_saves import (COINS, LOGGED_COINS, build_fixture, build_logged, holding, number_at, play, read_records,
                          snapshot, write_records)
from kill_while_saving import (ENVIRONMENT, Failure, Options, Progress, expect, interrupted, ready, seconds,
                               whole_number, workers)

WINS = 61
# The game saves on its own a moment after it is up, so a run is left alone for a while before it is quit; an
# unopenable file is put back just as late, so that the save after it opens it.
SETTLE_SECONDS = 4
# Longer than a start waits for another program's lock.
HELD_PAST_START_SECONDS = 8
IDLE_SECONDS = 1
POLL_SECONDS = 0.1
LONGEST_RUN = 90
WIDTH = 240
KINDS = {
    "rename": ["rename", "renameat", "renameat2"],
    "link": ["link", "linkat"],
    "unlink": ["unlink", "unlinkat"],
    "sync": ["fsync", "fdatasync"],
    "truncate": ["ftruncate"],
    "write": ["write", "pwrite64", "pwritev"],
    "create": ["openat"],
}
KIND_OF = {call: kind for kind, calls in KINDS.items() for call in calls}
NAMED_PATHS = {"rename", "renameat", "renameat2", "link", "linkat", "unlink", "unlinkat", "openat"}
# strace pads a thread id of fewer than five digits with spaces.
CALL = re.compile(r"^(\d+) +(\w+)\((.*)$")
# An fd as strace -y shows it, or a quoted string.
TOKEN = re.compile(r'(-?\w+)<([^>]*)>|"((?:[^"\\]|\\.)*)"')
DELETED = " (deleted)"
# What a restart says of saves that were damaged or went back.
MOVED_ASIDE = "did not check out"
OLDER = "older than their last save: "
ANEW = "damaged in every version, so started anew: "
NOT_WHOLE = "could not be read whole"
UNSAVED = ("the last run could not save ", "cannot save ")
KEPT_OUT = "cannot open the saved state"


@dataclass
class Call:
    """One traced call of a run, as strace showed it."""

    thread: int
    name: str
    # Every path that strace's -P can match for this call: the files behind its fds, and the paths it names.
    matches: list[str]
    # The call and the store's files that it changes, for reading; empty where it changes none.
    shown: str

    @property
    def kind(self):
        return KIND_OF[self.name]


def split_call(line):
    """The thread, name and arguments of a call's entry in strace -f -y -s0 output, or None."""
    found = CALL.match(line)
    if not found or "resumed>" in line:
        return None
    return int(found[1]), found[2], re.sub(r"\) += [^)]*$", "", found[3])


def paths_of(name, arguments):
    """What strace's -P can match in a call (the files behind its fds, and the paths that it names), and the paths
    that it touches, the named ones placed in their folder."""
    matches, touched, last_fd = [], [], None
    for token in TOKEN.finditer(arguments):
        fd, fd_path, string = token.groups()
        if fd is not None:
            last_fd = None if fd == "AT_FDCWD" else fd_path
            if last_fd is not None:
                if not last_fd.endswith(DELETED):
                    matches.append(last_fd)
                touched.append(last_fd.removesuffix(DELETED))
        elif name in NAMED_PATHS and string:
            matches.append(string)
            touched.append(string if string.startswith("/") or last_fd is None else f"{last_fd}/{string}")
    return matches, touched


def parse_call(line, folder):
    """A Call for any traced call; shown is empty unless it changes the store."""
    if (split := split_call(line)) is None:
        return None
    thread, name, arguments = split
    matches, touched = paths_of(name, arguments)
    store = [path for path in touched
             if path == str(folder) or Path(path).parent == folder and Path(path).name.startswith("prefs.db")]
    if name == "openat" and not re.search(r"O_CREAT|O_TRUNC", arguments):
        store = []
    shown = f"{name}({', '.join(os.path.relpath(path, folder) for path in store)})" if store else ""
    return Call(thread, name, matches, shown)


def every_call(text, folder):
    return [call for call in (parse_call(line, folder) for line in text.splitlines()) if call]


@dataclass
class Aim:
    """How a kill reaches a call: at the count-th call of its name that the filter lets through, in its thread."""

    call: Call
    path: str | None
    count: int


def aim(calls, target):
    """The first filter under which the target is the count-th call of its name in its thread while no other
    thread has made as many: strace's count then reaches it first. The calls are every traced call, in order."""
    for path in target.matches + [None]:
        counts = Counter()
        for call in calls:
            if call.name != target.name or path is not None and path not in call.matches:
                continue
            counts[call.thread] += 1
            if call is target:
                count = counts[call.thread]
                if all(made < count for thread, made in counts.items() if thread != call.thread):
                    return Aim(target, path, count)
                break
    return None


# The folders that the scenarios start from.
def damage_quests(folder):
    """Changes a digit of the quests' record where the file holds it, so that its checksum fails."""
    value = read_records(folder / "prefs.db")["DataQuest"].encode()
    data = bytearray((folder / "prefs.db").read_bytes())
    at = data.find(value[:64])
    expect(at >= 0 and data.find(value[:64], at + 1) < 0, "the file does not hold the quests' record once")
    digit = at + re.search(rb"\d", value).start()
    data[digit] = ord("1") if data[digit] != ord("1") else ord("2")
    (folder / "prefs.db").write_bytes(data)
    expect(read_records(folder / "prefs.db")["DataQuest"].encode() != value, "the quests' record did not change")


def damage_earlier_frame(folder):
    """Changes a byte of the first transaction's first frame in the log, in the page's free space where it has
    some (so that every row on it still checks out), else in the frame's checksum."""
    log = bytearray((folder / "prefs.db-wal").read_bytes())
    page = number_at(log, 8)
    frame = 32
    expect(number_at(log, frame + 4) == 0 and len(log) >= 32 + 3 * (24 + page), "the log holds no earlier frame")
    header = frame + 24 + (100 if number_at(log, frame) == 1 else 0)
    pointers = header + (12 if log[header] in (2, 5) else 8) + 2 * number_at(log, header + 3, 2)
    content = frame + 24 + (number_at(log, header + 5, 2) or 65536)
    at = (pointers + content) // 2 if content > pointers else frame + 16
    log[at] ^= 0x5A
    (folder / "prefs.db-wal").write_bytes(log)


@dataclass
class Scenario:
    name: str
    folder: Path
    # The store as last saved, before any damage.
    reference: dict
    coins: int
    # Whether nothing in the folder is damaged, so that no word of damage is true.
    sound: bool = True
    # Entries whose newest version was damaged, and may come back older.
    damaged: set = field(default_factory=set)
    # The store's file kept outside the folder until the game is up.
    kept: Path | None = None
    # Which of the run's store calls the scenario kills at.
    chosen: Callable[[Call], bool] = lambda call: True
    # Whether its log holds earlier saves behind a damaged frame, which the start must bring back too.
    logged: bool = False
    # Called with the folder before the game starts and before it is told to quit; what it returns is waited for
    # once the run is over.
    at_start: Callable | None = None
    at_quit: Callable | None = None
    # Whether the kept file is put back as a copy by hand writes it, by plain writes with pauses between them.
    plainly: bool = False
    # An entry whose damage the player must hear of: from the run, before it was cut short, or from the restart.
    told: str | None = None
    # Another program holds the file under a lock for longer than a start waits, and lets go once the game is up.
    locked: bool = False


def copies(call):
    return "prefs.db.good" in call.shown


def kept_away(folder, kept):
    """The folder with a folder in its file's place, and where the file and its log are kept until they are put
    back."""
    kept.mkdir()
    for name in ["prefs.db", "prefs.db-wal"]:
        if (folder / name).exists():
            (folder / name).rename(kept / name)
    (folder / "prefs.db").mkdir()
    return folder, kept


def untold_damage(scenario, lines):
    """Whether the scenario's damaged entry went unnamed in the lines."""
    return scenario.told is not None and scenario.told not in named(lines, OLDER)


def build_scenarios(game, scratch, names):
    player = build_fixture(game, scratch / "player", WINS)
    made = {}

    def fresh(name):
        folder = scratch / name
        shutil.copytree(player.folder, folder)
        return folder

    if "rebuild-record" in names:
        folder = fresh("rebuild-record")
        damage_quests(folder)
        made["rebuild-record"] = Scenario("rebuild-record", folder, player.records, COINS, False, {"DataQuest"})
    if "rebuild-log" in names:
        folder = build_logged(player, scratch / "rebuild-log")
        reference = read_records(folder / "prefs.db")
        damage_earlier_frame(folder)
        expect(holding(read_records(folder / "prefs.db")) == player.file, "the damaged log still reads whole")
        made["rebuild-log"] = Scenario("rebuild-log", folder, reference, LOGGED_COINS, False, logged=True)
    if "late-open" in names:
        folder, kept = kept_away(fresh("late-open"), scratch / "late-open-kept")
        made["late-open"] = Scenario("late-open", folder, player.records, COINS, kept=kept)
    if "late-open-damaged" in names:
        folder = fresh("late-open-damaged")
        damage_quests(folder)
        made["late-open-damaged"] = Scenario("late-open-damaged", folder, player.records, COINS, False, {"DataQuest"},
                                             told="DataQuest", locked=True)
    if "save" in names:
        made["save"] = Scenario("save", fresh("save"), player.records, COINS, chosen=lambda call: not copies(call))
    if "lock-start" in names:
        made["lock-start"] = Scenario("lock-start", fresh("lock-start"), player.records, COINS,
                                      at_start=lambda folder: locked_for(folder, LOCKED_SECONDS, True))
    if "lock-quit" in names:
        made["lock-quit"] = Scenario("lock-quit", fresh("lock-quit"), player.records, COINS,
                                     at_quit=lambda folder: locked_for(folder, LOCKED_SECONDS / 2, False))
    if "plain-restore" in names:
        # The file and then its log, which holds the last saves.
        folder, kept = kept_away(build_logged(player, scratch / "plain-restore"), scratch / "plain-restore-kept")
        made["plain-restore"] = Scenario("plain-restore", folder, read_records(kept / "prefs.db"), LOGGED_COINS,
                                         kept=kept, plainly=True, logged=True)
    if "copy" in names:
        made["copy"] = Scenario("copy", fresh("copy"), player.records, COINS, chosen=copies)
    return player, [made[name] for name in names]


# Another program's brief lock: held from before the game starts, or taken as it is told to quit.
LOCKED_SECONDS = 2


def locked_for(folder, seconds, readers_too):
    """Holds a lock on the store for the given time from now, on a thread of its own: one that keeps readers out
    too, as an sqlite3 shell in its exclusive mode does, or one that only keeps writers out. Returns the thread
    once the lock is held, or None where it could not be taken."""
    held, failed = threading.Event(), []

    def hold():
        try:
            with contextlib.closing(sqlite3.connect(folder / "prefs.db", timeout=10, isolation_level=None)) as store:
                if readers_too:
                    store.execute("PRAGMA locking_mode = EXCLUSIVE")
                store.execute("BEGIN EXCLUSIVE")
                store.execute("SELECT count(*) FROM prefs").fetchone()
                held.set()
                time.sleep(seconds)
                store.execute("ROLLBACK")
        except sqlite3.Error as error:
            failed.append(error)
            held.set()

    thread = threading.Thread(target=hold, daemon=True)
    thread.start()
    held.wait()
    return None if failed else thread


# A copy by hand: each file written in four parts, a second apart, so that the game, which tries again at most two
# seconds apart, meets each file part-written.
PLAIN_PARTS = 4
PLAIN_PAUSE_SECONDS = 1


def put_back_plainly(scenario, folder):
    """Removes the folder that stood for the file and writes the kept files in its place as a copy by hand may,
    by plain writes with a pause between them. Each write is synced, so that a power cut replayed from the trace
    keeps it. Returns each step with when it was done and what the files held then, as strace -ttt tells the
    time."""
    (folder / "prefs.db").rmdir()
    steps, held = [], {}
    for path in sorted(scenario.kept.iterdir(), key=lambda path: path.name != "prefs.db"):
        content = path.read_bytes()
        with open(folder / path.name, "wb") as copy:
            ends = [len(content) * index // PLAIN_PARTS for index in range(PLAIN_PARTS + 1)]
            for part in [content[start:end] for start, end in zip(ends, ends[1:])]:
                copy.write(part)
                copy.flush()
                os.fsync(copy.fileno())
                sync_folder(folder)
                held[path.name] = held.get(path.name, b"") + part
                steps.append((time.time(), dict(held)))
                if len(held[path.name]) < len(content):
                    time.sleep(PLAIN_PAUSE_SECONDS)
    return steps


def sync_folder(folder):
    synced = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    try:
        os.fsync(synced)
    finally:
        os.close(synced)


def exchange(first, second):
    """Swaps two names in one step, so that nobody finds either of them missing or half made."""
    libc = ctypes.CDLL(None, use_errno=True)
    at_cwd, rename_exchange = -100, 2
    if libc.renameat2(at_cwd, os.fsencode(first), at_cwd, os.fsencode(second), rename_exchange) != 0:
        raise OSError(ctypes.get_errno(), f"cannot swap {first} and {second}")


def put_back(scenario, folder):
    """Puts the store's file in place of the folder that stood for it, synced with the folder so that a power cut
    keeps it. Each file is copied and synced under another name first, and the file itself swapped for the folder,
    so that the game, which tries to open it all the while, never finds it half copied or missing. Returns when, as
    strace -ttt tells the time, or None where there was nothing to put back."""
    if scenario.kept is None or not (folder / "prefs.db").is_dir():
        return None
    if scenario.plainly:
        return put_back_plainly(scenario, folder)
    staged = {}
    for path in scenario.kept.iterdir():
        staged[path.name] = folder / f".placing-{path.name}"
        shutil.copy(path, staged[path.name])
        with open(staged[path.name], "rb") as copy:
            os.fsync(copy.fileno())
    for name, draft in staged.items():
        if name != "prefs.db":
            draft.rename(folder / name)
    exchange(staged["prefs.db"], folder / "prefs.db")
    staged["prefs.db"].rmdir()
    synced = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    try:
        os.fsync(synced)
    finally:
        os.close(synced)
    return time.time()


@contextlib.contextmanager
def held(scenario, folder):
    """Yields a release for the lock that another program holds on the store for the scenario, or None."""
    if not scenario.locked:
        yield None
        return
    holder = sqlite3.connect(folder / "prefs.db", isolation_level=None)
    try:
        for statement in ["PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"]:
            holder.execute(statement)
        yield holder.close
    finally:
        holder.close()


def game_of(strace):
    """The game's process id, once strace has started it. Until its child has become the game, there is none:
    strace forks children of its own at its start, to try what the kernel lets it do, and its child runs strace
    until it starts the game."""
    with contextlib.suppress(OSError, ValueError):
        for child in Path(f"/proc/{strace.pid}/task/{strace.pid}/children").read_text().split():
            if os.readlink(f"/proc/{child}/exe") != os.readlink(f"/proc/{strace.pid}/exe"):
                return int(child)
    return None


def traced_run(game, scenario, folder, options, least=SETTLE_SECONDS, release=None):
    """Runs the game under strace with the options, puts back a kept file or lets go of another program's lock once
    it is up, and quits it once it has settled and played for at least the given seconds. Returns the trace, stderr
    and when the file was put back. A lock already held is let go by the release given."""
    trace = folder.parent / f"{folder.name}.trace"
    command = ["strace", "-f", "-qq", "-y", "-s0", "-o", trace, *options,
               game, "--size", "180x320", "--data-dir", folder]
    holders = [scenario.at_start(folder)] if scenario.at_start else []
    with tempfile.TemporaryFile("w+") as errors, (
            contextlib.nullcontext(release) if release else held(scenario, folder)) as release:
        with subprocess.Popen(command, env=ENVIRONMENT, stdout=subprocess.DEVNULL, stderr=errors, text=True) as strace:
            began = started = since = time.monotonic()
            seen, waiting, quitting, placed_at = None, scenario.kept is not None, False, None
            while True:
                with contextlib.suppress(subprocess.TimeoutExpired):
                    strace.wait(POLL_SECONDS)
                    break
                now, files = time.monotonic(), snapshot(folder)
                if files != seen:
                    seen, since = files, now
                if now - began > LONGEST_RUN:
                    strace.kill()
                elif release and now - began >= HELD_PAST_START_SECONDS and now - since >= IDLE_SECONDS:
                    release()
                    release, started = None, now
                elif not quitting and not release and now - started >= SETTLE_SECONDS and now - since >= IDLE_SECONDS:
                    if waiting:
                        placed_at = put_back(scenario, folder)
                        waiting, started = False, now
                    elif now - began < least:
                        continue
                    elif (pid := game_of(strace)) is not None:
                        holders += [scenario.at_quit(folder)] if scenario.at_quit else []
                        with contextlib.suppress(ProcessLookupError):
                            os.kill(pid, signal.SIGTERM)
                        quitting = True
        errors.seek(0)
        said = errors.read()
    for holder in holders:
        expect(holder is not None, f"{scenario.name}: the other program could not take its lock")
        holder.join()
    text = trace.read_text(errors="replace")
    trace.unlink()
    return text, said, placed_at


def landed_at(text, folder, point):
    """Whether the kill came at the call it was aimed at: the count-th traced call of some thread, and its last."""
    if "killed by SIGKILL" not in text:
        return False
    threads = {}
    for call in every_call(text, folder):
        threads.setdefault(call.thread, []).append(call)
    return any(len(calls) == point.count and calls[-1].shown == point.call.shown for calls in threads.values())


def relative(path, folder):
    """A path that strace may match, as the same path in another run's folder: relative where it is inside."""
    if path is None:
        return None
    if path == str(folder):
        return "."
    return os.path.relpath(path, folder) if path.startswith(f"{folder}/") else path


def placed(path, folder):
    return str(folder) if path == "." else path if path.startswith("/") else str(folder / path)


def listing_options():
    return ["-e", "trace=" + ",".join(KIND_OF)]


@dataclass
class Outcome:
    point: Aim | None
    landed: bool
    kept: bool
    silent: bool
    false: list[str]
    copy_spoiled: bool
    story: str


def facts(records, scenario):
    """What the judgement looks at: the coins, the wins, and for the log the records of its earlier saves."""
    held = holding(records)
    found = {"coins": held and held.coins, "wins": held and held.wins}
    if scenario.logged:
        with contextlib.suppress(KeyError, TypeError, ValueError):
            found["best score"] = json.loads(records["EndlessModeData"])["endlessModeBestScore"]
            found["add ball"] = json.loads(records["PropLevelBallData"])["addBall"]
    return found


def wanted(scenario):
    found = {"coins": scenario.coins, "wins": WINS}
    if scenario.logged:
        found |= {"best score": 99, "add ball": 5}
    return found


FACT_KEYS = {"coins": "UserData", "wins": "DataGameLevelsName", "best score": "EndlessModeData",
             "add ball": "PropLevelBallData"}


def named(lines, prefix):
    keys = set()
    for line in lines:
        if prefix in line:
            keys.update(line.split(prefix, 1)[1].split(", "))
    return keys


def judge(scenario, stable, folder, point, killed_said, restart):
    """Reads the store the restart left, and what it said."""
    reference = scenario.reference
    records = read_records(folder / "prefs.db") or {}
    found, want = facts(records, scenario), wanted(scenario)
    lost = [name for name, value in want.items() if found.get(name) != value]
    missing = [key for key in reference if key not in records]
    said = [line for line in killed_said.splitlines() + restart.lines if line.startswith("tavorin:")]
    told = named(said, OLDER) | named(said, ANEW) | named(said, UNSAVED[0]) | named(said, UNSAVED[1])
    whole = not any(NOT_WHOLE in line for line in said)
    silent = bool(lost or missing) and whole and not any(FACT_KEYS[name] in told for name in lost) and not (
        set(missing) & told)
    # Told before the kill, or by the restart: a kill between the two leaves the telling to the restart.
    if untold_damage(scenario, said):
        lost.append(f"{scenario.told} untold")
        silent = True
    # Only the restart's words are judged: the killed run spoke before it was killed.
    false = false_words(restart.lines, records, reference, stable - scenario.damaged, scenario.sound)
    # A brief lock is waited out: the run it met opens the store and saves as any other.
    if point is None and (scenario.at_start or scenario.at_quit):
        lost += [line for line in said if KEPT_OUT in line or UNSAVED[1] in line]
    story = (f"{point.call.shown if point else 'undisturbed'}: kept {found} of {want}"
             + (f", missing {missing}" if missing else "") + "; " + (" | ".join(restart.lines) or "nothing said"))
    if restart.code != 0:
        lost.append("start")
        story += f"; the restart ended with {restart.code}"
    return lost or missing, silent, false, story


def false_words(words, records, reference, judged, sound):
    """What a restart said falsely: an entry among the judged ones called older that came back as the reference
    holds it, one started anew that the reference holds, or damage to a sound store."""
    false = [f"older: {key}" for key in sorted(named(words, OLDER) & judged) if records.get(key) == reference.get(key)]
    false += [f"anew: {key}" for key in sorted(named(words, ANEW) & set(reference))]
    if sound:
        false += [line for line in words if MOVED_ASIDE in line]
    return false


def copy_spoiled(folder, player):
    copy = holding(read_records(folder / "prefs.db.good"))
    return not (copy and copy.covers(player.copy))


def kill_run(game, scenario, player, stable, point, scratch, keep=None, judged=None):
    """Runs the scenario, killed at the point or undisturbed, starts it again and judges. Returns the outcome, the
    trace and the folder that the run had; with keep, the folder as the kill left it is copied there. A scenario
    with judged judges by it, from whether the kill landed, the records that the store held once the kill was
    over and a kept file put back, what the killed run said, and the restart."""
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        folder = Path(work) / "data"
        shutil.copytree(scenario.folder, folder)
        if point is None:
            options = ["-e", "trace=" + ",".join(KIND_OF)]
        else:
            options = ["-e", f"trace={point.call.name}", "-e",
                       f"inject={point.call.name}:signal=KILL:when={point.count}"]
            options += ["-P", placed(point.path, folder)] if point.path else []
        text, killed_said, _ = traced_run(game, scenario, folder, options)
        landed = point is None or landed_at(text, folder, point)
        if keep is not None:
            shutil.copytree(folder, keep, symlinks=True)
        put_back(scenario, folder)
        spoiled = copy_spoiled(folder, player)
        left = read_records(folder / "prefs.db") if judged else None
        restart = play(game, folder)
        lost, silent, false, story = (judged(folder, point, landed, left, killed_said, restart) if judged else
                                      judge(scenario, stable, folder, point, killed_said, restart))
        return Outcome(point, landed, not lost, silent, false, spoiled, story), text, folder, killed_said


def list_points(game, scenario, player, stable, scratch):
    """One undisturbed run: the points of the scenario, those that no kill can reach, and the outcome of not
    killing it."""
    outcome, text, folder, said = kill_run(game, scenario, player, stable, None, scratch)
    everything = every_call(text, folder)
    expect(any(call.shown for call in everything),
           f"{scenario.name}: the run made no call that changes the store; it said: {said}")
    points, unreachable = [], []
    for call in everything:
        if not call.shown or not scenario.chosen(call):
            continue
        point = aim(everything, call)
        if point is None:
            unreachable.append(call)
            continue
        point.path = relative(point.path, folder)
        points.append(point)
    return outcome, points, unreachable


def stable_keys(game, scenario, scratch):
    """The entries that an undisturbed start and quit leave as they were: only their words can be judged."""
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        folder = Path(work) / "data"
        shutil.copytree(scenario.folder, folder)
        put_back(scenario, folder)
        play(game, folder)
        records = read_records(folder / "prefs.db") or {}
    return {key for key, value in scenario.reference.items() if records.get(key) == value}


def report(name, heading, outcomes, unreachable=()):
    columns = ["points", "landed", "kept", "lost", "silent", "false", "copy spoiled"]
    print(f"\n{name} ({heading})")
    print(f"  {'':9}" + "  ".join(columns))
    groups = {kind: [o for o in outcomes if o.point.call.kind == kind] for kind in KINDS}
    for kind, group in list(groups.items()) + [("all", outcomes)]:
        if not group:
            continue
        counts = [len(group), sum(o.landed for o in group), sum(o.kept for o in group),
                  sum(not o.kept for o in group), sum(not o.kept and o.silent for o in group),
                  sum(bool(o.false) for o in group), sum(o.copy_spoiled for o in group)]
        print(f"  {kind:9}" + "  ".join(f"{count:>{len(column)}}" for count, column in zip(counts, columns)))
    show_bad(outcomes)
    for call in list(unreachable)[:3]:
        print(f"    not reachable: {call.shown} in thread {call.thread}")


def show_bad(outcomes):
    bad = [o for o in outcomes if not o.kept or o.false]
    for outcome in bad[:6]:
        line = (f"false: {', '.join(outcome.false)}; " if outcome.false else "") + outcome.story
        print(f"    {line[:WIDTH]}" + "..." * (len(line) > WIDTH))
    if len(bad) > 6:
        print(f"    ... and {len(bad) - 6} more")


def report_judged(name, heading, judged):
    print(f"\n{name} ({heading}): {sum(j.kept for j in judged)} kept, {sum(not j.kept for j in judged)} lost "
          f"({sum(not j.kept and j.silent for j in judged)} silent), {sum(bool(j.false) for j in judged)} with "
          f"false words")
    for one in judged if len(judged) <= 6 else []:
        if one.kept and not one.false:
            print(f"    {one.story[:WIDTH]}" + "..." * (len(one.story) > WIDTH))
    show_bad(judged)


# The start that finishes a killed rebuild, killed in its turn.
NAME_KINDS = {"rename", "link", "unlink", "create"}
SECOND_FIRST = ["create", "unlink", None]


def evenly(items, most):
    """At most the given number of the items, spread evenly over them; all of them where most is 0."""
    if not most or len(items) <= most:
        return list(items)
    return [items[index * len(items) // most] for index in range(most)]


def two_kills(game, scenario, player, stable, points, scratch, options, pool, progress):
    """Kills the scenario's start at each chosen point, then the start after it at each of its own points, and
    judges the start after that. Returns the outcomes of the pairs, and a line that says which were tried."""
    every = options.pairs == "all"
    firsts = [point for point in points if every or point.call.kind in NAME_KINDS]
    progress.stage(f"{scenario.name}: first kills", len(firsts))

    def first(numbered):
        number, point = numbered
        keep = scratch / f"{scenario.name}-first-{number}"
        kill_run(game, scenario, player, stable, point, scratch, keep=keep)
        progress.step()
        return dataclasses.replace(scenario, name=f"{scenario.name} after {point.call.shown}", folder=keep)

    seconds = list(pool.map(first, enumerate(firsts)))
    progress.stage(f"{scenario.name}: the starts after them, traced", len(seconds))

    def listing(second):
        try:
            _, found, _ = list_points(game, second, player, stable, scratch)
        except Failure:
            found = []
        progress.step()
        return [(second, point) for point in found if every or point.call.kind in NAME_KINDS]

    pairs = [pair for found in pool.map(listing, seconds) for pair in found]
    # Over the limit, the second kills that come where a rebuild makes a new file go first (a kill there finds
    # the files that the start had removed, and not yet their successors), then removals, then the rest.
    chosen = []
    for tier in SECOND_FIRST:
        group = [pair for pair in pairs if (pair[1].call.kind if pair[1].call.kind in SECOND_FIRST else None) == tier]
        room = max(0, options.pair_limit - len(chosen)) if options.pair_limit else len(group)
        chosen += evenly(group, room) if room else []
    which = ("every call" if every else "each rename, link, unlink and create") + " of the rebuild, then at the same "
    which += f"in the start that finishes it: {len(chosen)} of {len(pairs)} pairs" + (
        " (the second at a create first, then at an unlink, then the rest, each evenly; --pair-limit 0 for all)"
        if len(chosen) < len(pairs) else "")
    progress.stage(f"{scenario.name}: second kills", len(chosen))

    def second_kill(pair):
        second, point = pair
        outcome = kill_run(game, second, player, stable, point, scratch)[0]
        progress.step()
        return dataclasses.replace(outcome, story=f"after {second.name.split(' after ', 1)[1]}, {outcome.story}")

    outcomes = list(pool.map(second_kill, chosen))
    for second in seconds:
        shutil.rmtree(second.folder, ignore_errors=True)
    return outcomes, which


# What a player's progress is, to be judged across two versions of it.
UNLOCKS = ["DataThemeName", "PropLevelBallData", "DataQuest", "EndlessModeData"]


def another_day(folder):
    """Dates the last login of the file and its copy to another day, so that the next start gives a daily reward
    and saves its coins."""
    for name in ["prefs.db", "prefs.db.good"]:
        if not (folder / name).exists():
            continue
        with contextlib.closing(sqlite3.connect(folder / name)) as file:
            login = json.loads(dict(file.execute("SELECT key, value FROM prefs"))["SevenDaysLogin"])
            login["currentLoginDate"] = login["currentLoginDate"] % 28 + 1
            write_records(file, {"SevenDaysLogin": json.dumps(login)})


def progress_of(records):
    """Coins, wins, stars and the entries that unlock things, where they can be read."""
    records = records or {}
    found = {"coins": None, "wins": None, "stars": None}
    with contextlib.suppress(KeyError, TypeError, ValueError):
        found["coins"] = json.loads(records["UserData"])["coins"]
    with contextlib.suppress(KeyError, TypeError, ValueError):
        levels = json.loads(records["DataGameLevelsName"])
        found["wins"] = sum(level["level_state"] == 2 for level in levels)
        found["stars"] = sum(level["level_star"] for level in levels)
    for key in UNLOCKS:
        with contextlib.suppress(KeyError, TypeError, ValueError):
            found[key] = json.loads(records[key])
    return found


def settled_play(game, folder):
    """Plays the folder until it has settled, past the home screen and its daily reward, and quits. Returns the
    progress saved."""
    traced_run(game, Scenario("undisturbed", folder, {}, COINS), folder, listing_options())
    return progress_of(read_records(folder / "prefs.db"))


def progress_lost(found, want):
    """What the found progress lacks of the wanted: fewer coins, wins or stars, or another unlock entry."""
    lost = []
    for name, value in want.items():
        if name in UNLOCKS:
            # A record that a later run writes in a fuller form still holds the same progress in the fields that
            # both forms have.
            have = found.get(name)
            if isinstance(value, dict) and isinstance(have, dict):
                common = value.keys() & have.keys()
                have, value = {key: have[key] for key in common}, {key: value[key] for key in common}
            if have != value:
                lost.append(name)
        elif value is not None and (found.get(name) is None or found[name] < value):
            lost.append(f"{name} {found.get(name)} of {value}")
    return lost


@dataclass
class Judged:
    """One judged state or run of the checks that are not kill points."""

    kept: bool
    silent: bool
    false: list[str]
    story: str


def told_of(lines):
    return named(lines, OLDER) | named(lines, ANEW) | named(lines, UNSAVED[0]) | named(lines, UNSAVED[1])


# A run traced with when each call came and the first bytes that it writes, so that a save's commit shows.
TIMED_OPTIONS = ["-ttt", "-xx", "-s8", *listing_options()]
ESCAPED_PATH = re.compile(r"<((?:\\x[0-9a-f]{2})*)>(\(deleted\))?")
ESCAPED_STRING = re.compile(r'"((?:\\x[0-9a-f]{2})*)"')
FRAME_HEADER = re.compile(r'^pwrite64\(\d+<([^>]*)>, "([^"]*)"\.*, 24, ')


def timed_calls(text, folder):
    """(when, call, commits) for each call of a run traced with TIMED_OPTIONS, the call as every_call makes it from
    a plain trace; commits, where it writes the header of a log frame that ends a save."""
    found = []
    for line in text.splitlines():
        timed = TIMED_LINE.match(line)
        if not timed or "resumed>" in line:
            continue
        thread, at, body = timed.groups()
        header = FRAME_HEADER.match(body)
        # A frame's second word is the store's size in pages on the last frame of a save, and zero on the others.
        commits = bool(header) and text_of(header[1]).endswith("/prefs.db-wal") and unescaped(
            header[2])[4:8] != bytes(4)
        named_paths = body.split("(", 1)[0] in NAMED_PATHS
        plain = ESCAPED_PATH.sub(lambda path: f"<{text_of(path[1])}{DELETED if path[2] else ''}>", body)
        plain = ESCAPED_STRING.sub(lambda string: f'"{text_of(string[1]) if named_paths else ""}"', plain)
        if call := parse_call(f"{thread} {plain}", folder):
            found.append((float(at), call, commits))
    return found


# The entries that hold what progress_lost names.
ENTRY_OF = {"coins": "UserData", "wins": "DataGameLevelsName", "stars": "DataGameLevelsName"}


def untold(lost, lines):
    """Whether no line names an entry that holds what was lost, nor says that the store could not be read whole. A
    killed run's words are not counted: they came before the loss."""
    told = told_of(lines)
    return not any(NOT_WHOLE in line for line in lines) and not any(
        ENTRY_OF.get(name.split()[0], name) in told for name in lost)


def merged_commit(calls, placed_at):
    """The index of the call that ends the first save after the file was put back (the late open's, with what the
    game held merged into the file's): the write of its last frame's page, which follows the frame's header and
    makes its checksum hold. None where no save was committed."""
    for index, (at, call, commits) in enumerate(calls):
        if at > placed_at and commits:
            return next((later for later in range(index + 1, len(calls))
                         if calls[later][1].thread == call.thread and calls[later][1].shown == call.shown), None)
    return None


def played_on_another_day(game, player, base):
    """Copies the player's folder to base, dated another day so that a daily reward comes at the start, and returns
    what an undisturbed run on a copy of it keeps."""
    shutil.copytree(player.folder, base)
    another_day(base)
    with tempfile.TemporaryDirectory(dir=base.parent) as work:
        undisturbed = Path(work) / "data"
        shutil.copytree(base, undisturbed)
        return settled_play(game, undisturbed)


def late_open_reward(game, player, scratch, options, pool, progress):
    """A folder stands in the file's place at the start of a day whose daily reward is due; the file is put back
    while the game plays. Undisturbed, the next start must hold the file's wins, stars and unlocks and the reward's
    coins. Then the game is killed at each call that changes the store after the file is put back: the reward waits
    for the file and is paid after the late open, so a kill may lose it until its own save is committed but must
    keep all that the file held, and a kill after that save must keep the reward too. Returns the undisturbed run's
    judgement, the kills' outcomes, the calls that no kill can reach, and a line that says which points came after
    the commit."""
    progress.stage("late-open-reward: the undisturbed run")
    base = scratch / "late-open-reward"
    want = played_on_another_day(game, player, base)
    kept = scratch / "late-open-reward-kept"
    kept.mkdir()
    (base / "prefs.db").rename(kept / "prefs.db")
    (base / "prefs.db").mkdir()
    file = read_records(kept / "prefs.db")
    floor = progress_of(file)
    scenario = Scenario("late-open-reward", base, player.records, COINS, kept=kept)
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        folder = Path(work) / "data"
        shutil.copytree(base, folder)
        text, said, placed_at = traced_run(game, scenario, folder, TIMED_OPTIONS)
        expect(placed_at is not None, "late-open-reward: the file was never put back")
        restart = play(game, folder)
        records = read_records(folder / "prefs.db") or {}
    found = progress_of(records)
    # The entries that the undisturbed run left as the file had them: only their words can be judged.
    stable = {key for key, value in file.items() if records.get(key) == value}
    lost = progress_lost(found, want) + ([f"the restart ended with {restart.code}"] if restart.code else [])
    lines = [line for line in said.splitlines() + restart.lines if line.startswith("tavorin:")]
    story = (f"kept {shown_progress(found)} of {shown_progress(want)}" + (f", lost {', '.join(lost)}" if lost else "")
             + "; " + (" | ".join(restart.lines) or "the restart said nothing"))
    baseline = Judged(not lost, bool(lost) and not told_of(lines),
                      false_words(restart.lines, records, file, stable, True), story)

    calls = timed_calls(text, folder)
    everything = [call for _, call, _ in calls]
    done = merged_commit(calls, placed_at)
    points, unreachable = [], []
    for index, (at, call, _) in enumerate(calls):
        if at <= placed_at or not call.shown:
            continue
        if (point := aim(everything, call)) is None:
            unreachable.append(call)
            continue
        point.path = relative(point.path, folder)
        points.append((point, done is not None and index > done))
    chosen = points[::options.every]

    def judged_by(after):
        def judged(folder, point, landed, left, killed_said, restart):
            records = read_records(folder / "prefs.db") or {}
            found = progress_of(records)
            # The reward is due where the store held it when the kill was over: it is paid after the late open.
            due = not progress_lost(progress_of(left), want)
            target = want if due else floor
            lost = progress_lost(found, target) + ([f"the restart ended with {restart.code}"] if restart.code else [])
            story = (f"{point.call.shown}{' after the commit' if after else ''}: kept {shown_progress(found)} of "
                     f"{shown_progress(target)}" + (f", lost {', '.join(lost)}" if lost else "") + "; "
                     + (" | ".join(restart.lines) or "the restart said nothing"))
            return lost, bool(lost) and untold(lost, restart.lines), false_words(restart.lines, records, left or file,
                                                                                stable, True), story
        return judged

    progress.stage("late-open-reward: kills", len(chosen))

    def one(pair):
        point, after = pair
        outcome = kill_run(game, scenario, player, stable, point, scratch, judged=judged_by(after))[0]
        progress.step()
        return outcome

    outcomes = list(pool.map(one, chosen))
    which = (f"{len(chosen)} points after the file was put back"
             + (f" (one in {options.every} of {len(points)}, by --every)" if len(chosen) < len(points) else "")
             + (f", {sum(after for _, after in chosen)} of them after the late open's save was committed"
                if done is not None else ", no save committed after it"))
    return baseline, outcomes, unreachable, which


def shown_progress(found):
    return "/".join(str(found[name]) for name in ["coins", "wins", "stars"]) + " coins/wins/stars"


# Another program opens the store, reads a row and closes it while the game runs.
def foreign_read(file):
    """Returns why the read failed, or None."""
    try:
        with contextlib.closing(sqlite3.connect(file, timeout=5)) as store:
            store.execute("SELECT value FROM prefs LIMIT 1").fetchone()
    except sqlite3.Error as error:
        return str(error)
    return None


def locks_of(pid, file):
    """The advisory locks that the process holds on the file, as /proc/locks lists them."""
    with contextlib.suppress(OSError):
        status = os.stat(file)
        inode = f":{status.st_ino}"
        return [line for line in Path("/proc/locks").read_text().splitlines()
                if len(line.split()) > 5 and line.split()[4] == str(pid) and line.split()[5].endswith(inode)]
    return []


def unescaped(text):
    """The bytes of a string as strace -xx shows it."""
    return bytes.fromhex(text.replace("\\x", ""))


def commits_after(text, moment):
    """How many saves the trace shows committed to the log after the moment: a 24-byte frame header whose second
    word is not zero."""
    count = 0
    for line in text.splitlines():
        found = re.match(r'^\d+ +(\d+\.\d+) pwrite64\(\d+<([^>]*)>(?:\(deleted\))?, "([^"]*)"\.*, 24, \d+\) += 24',
                         line)
        if found and float(found[1]) > moment and text_of(found[2]).endswith("/prefs.db-wal") and unescaped(
                found[3])[4:8] != bytes(4):
            count += 1
    return count


def foreign_run(game, base, early, want, scratch):
    """Plays the folder, lets another program open and close the store, then kills the game once it has had time
    to save again (early: as soon as its first save is in the log, so that the daily reward comes after the
    read). Judges the next start against what an undisturbed run saved."""
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        folder = Path(work) / "data"
        shutil.copytree(base, folder)
        trace = Path(work) / "trace"
        command = ["strace", "-f", "-qq", "-ttt", "-y", "-xx", "-s8", "-o", trace, "-e", "trace=pwrite64",
                   game, "--size", "180x320", "--data-dir", folder]
        with tempfile.TemporaryFile("w+") as errors:
            with subprocess.Popen(command, env=ENVIRONMENT, stdout=subprocess.DEVNULL, stderr=errors) as strace:
                began, read_at, pid, refused = time.monotonic(), None, None, None
                log_gone, held, saved = False, [], False
                while strace.poll() is None and time.monotonic() - began < LONGEST_RUN:
                    time.sleep(0.01)
                    pid = pid or game_of(strace)
                    log = folder / "prefs.db-wal"
                    settled = time.monotonic() - began >= SETTLE_SECONDS + IDLE_SECONDS
                    with contextlib.suppress(OSError):
                        saved = log.stat().st_size > 32
                    if read_at is None and (settled or early and saved):
                        read_at = time.time()
                        refused = foreign_read(folder / "prefs.db")
                        held = locks_of(pid, folder / "prefs.db")
                    elif read_at is not None and time.time() - read_at >= (SETTLE_SECONDS if early else 0.2):
                        log_gone = not log.exists()
                        with contextlib.suppress(ProcessLookupError, TypeError):
                            os.kill(pid, signal.SIGKILL)
                        break
                strace.wait()
            errors.seek(0)
            said = errors.read()
        after = commits_after(trace.read_text(errors="replace"), read_at or 0)
        restart = play(game, folder)
        found = progress_of(read_records(folder / "prefs.db"))
    lost = progress_lost(found, want) + ([f"the restart ended with {restart.code}"] if restart.code else [])
    lines = [line for line in said.splitlines() + restart.lines if line.startswith("tavorin:")]
    story = (f"{'early' if early else 'late'} read" + (f" refused ({refused})" if refused else "")
             + f", {after} saves after it, the game holding {len(held)} locks on "
             f"prefs.db, the log {'gone' if log_gone else 'there'} at the kill; kept {shown_progress(found)} of "
             f"{shown_progress(want)}" + (f", lost {', '.join(lost)}" if lost else "") + "; "
             + (" | ".join(restart.lines) or "the restart said nothing"))
    return Judged(not lost, bool(lost) and not told_of(lines), [], story)


def foreign_reads(game, player, scratch, options, pool, progress):
    base = scratch / "foreign-read"
    want = played_on_another_day(game, player, base)
    runs = [early for early in [True, False] for _ in range(options.foreign_runs)]
    progress.stage("foreign-read", len(runs))

    def one(early):
        judged = foreign_run(game, base, early, want, scratch)
        progress.step()
        return judged

    return list(pool.map(one, runs))


# A power cut, replayed from the traced calls.
RECORDED = ["openat", "write", "pwrite64", "writev", "pwritev", "pwritev2", "lseek", "ftruncate", "fallocate",
            "fsync", "fdatasync", "rename", "renameat", "renameat2", "link", "linkat", "unlink", "unlinkat"]
RECORDED_OPTIONS = ["-ttt", "-xx", "-s", str(1 << 22), "-e", "signal=none", "-e", "trace=" + ",".join(RECORDED)]
TIMED_LINE = re.compile(r"^(\d+) +(\d+\.\d+) (.*)$")
SECTOR = 512
FOLDER_ENTRY = "folder"


def store_name(name):
    # SQLite never syncs the log's index, and rebuilds it from the log after a power cut.
    return name.startswith("prefs.db") and name != "prefs.db-shm"


@dataclass
class Op:
    """One change to the data folder's store: a name (create, rename, link, unlink), data (write, truncate,
    extend), a sync of a file or of the folder, or files put in place and synced by the check itself."""

    at: float
    kind: str
    inode: int | None = None
    name: str | None = None
    other: str | None = None
    offset: int = 0
    data: bytes = b""
    placed: dict | None = None

    @property
    def names(self):
        return self.kind in {"create", "rename", "link", "unlink"}


def completed_calls(text):
    """(time, call text) for each finished call, an unfinished one joined with its resumption, in the order they
    finished."""
    pending = {}
    for line in text.splitlines():
        found = TIMED_LINE.match(line)
        if not found:
            continue
        thread, at, body = found[1], float(found[2]), found[3]
        if body.endswith("<unfinished ...>"):
            pending[thread] = body.removesuffix("<unfinished ...>").rstrip()
            continue
        resumed = re.match(r"<\.\.\. \w+ resumed>(.*)", body)
        if resumed:
            body = pending.pop(thread, "") + resumed[1]
        yield at, body


CALL_TEXT = re.compile(r"^(\w+)\((.*)\) += (-?\d+)(?:<((?:\\x[0-9a-f]{2})*)>)?")
# With -xx, strace marks the fd of a removed file after its path.
ARGUMENT = re.compile(r'(AT_FDCWD|-?\d+)<((?:\\x[0-9a-f]{2})*)>(\(deleted\))?|"((?:\\x[0-9a-f]{2})*)"(\.\.\.)?')


def text_of(escaped):
    return unescaped(escaped).decode(errors="surrogateescape")


def record_ops(text, folder, start, base, placed_at, kept):
    """The store's changes, in order, from a trace of RECORDED_OPTIONS; inodes are numbered from the start's."""
    ops, fds, positions, sizes = [], {}, {}, {}
    names = dict(start)
    # Numbered past the files that the folder started with.
    inodes = iter(range(1 << 20, 1 << 40))
    cwd = os.getcwd()
    folder = str(folder)
    placed_ops = []
    if placed_at is not None:
        # The kept files at once, or step by step as put_back_plainly wrote them: a file's first part takes its
        # name, and the rest goes into the same file, synced, whatever has taken the name meanwhile.
        steps = placed_at if isinstance(placed_at, list) else [
            (placed_at, {path.name: path.read_bytes() for path in sorted(kept.iterdir())})]
        numbers, before = {}, {}
        for at, held in steps:
            held = {name: content for name, content in held.items() if store_name(name)}
            if fresh := {name: content for name, content in held.items() if name not in numbers}:
                placed_ops.append(Op(at, "place", placed={name: (numbers.setdefault(name, next(inodes)), content)
                                                          for name, content in fresh.items()}))
            for name, content in held.items():
                if name in before and content != before[name]:
                    placed_ops += [Op(at, "write", numbers[name], offset=len(before[name]),
                                      data=content[len(before[name]):]), Op(at, "sync", numbers[name])]
            before = held

    def inside(path):
        parent, _, name = path.rpartition("/")
        return name if parent == folder and store_name(name) else None

    calls = list(completed_calls(text))
    for at, body in calls:
        while placed_ops and placed_ops[0].at <= at:
            op = placed_ops.pop(0)
            if op.kind == "place":
                names.update({name: inode for name, (inode, _) in op.placed.items()})
            ops.append(op)
        found = CALL_TEXT.match(body)
        if not found or int(found[3]) < 0:
            continue
        call, arguments, result = found[1], found[2], int(found[3])
        tokens = list(ARGUMENT.finditer(arguments))
        expect(not any(token[5] for token in tokens), f"a write longer than strace showed: {body[:120]}")
        fd = tokens[0][1] if tokens and tokens[0][2] is not None else None
        fd_path = text_of(tokens[0][2]) if fd is not None else None
        removed = bool(tokens and tokens[0][3])

        def inode_of():
            inode = fds.get(fd)
            name = inside(fd_path) if fd_path and not removed else None
            if name is not None and names.get(name) not in (None, inode):
                inode = names[name]
            return inode

        if call == "openat":
            path = text_of(found[4] or "")
            name = inside(path)
            if name is None:
                fds.pop(str(result), None)
                continue
            if "O_CREAT" in arguments and names.get(name) in (None, FOLDER_ENTRY):
                names[name] = next(inodes)
                ops.append(Op(at, "create", names[name], name))
            fds[str(result)] = names[name]
            positions[str(result)] = None if "O_APPEND" in arguments else 0
            if "O_TRUNC" in arguments:
                ops.append(Op(at, "truncate", names[name], offset=0))
                sizes[names[name]] = 0
            continue
        if call in {"fsync", "fdatasync"}:
            if fd_path == folder:
                ops.append(Op(at, "dirsync"))
            elif (inode := inode_of()) is not None:
                ops.append(Op(at, "sync", inode))
            continue
        if call in {"rename", "renameat", "renameat2", "link", "linkat", "unlink", "unlinkat"}:
            paths, directory = [], cwd
            for token in tokens:
                if token[2] is not None:
                    directory = cwd if token[1] == "AT_FDCWD" else text_of(token[2])
                else:
                    path = text_of(token[4])
                    paths.append(path if path.startswith("/") else f"{directory}/{path}")
            inner = [inside(path) for path in paths]
            kind = call.removesuffix("at").removesuffix("at2").removesuffix("2")
            if kind == "unlink":
                if inner[0] is not None and "AT_REMOVEDIR" not in arguments:
                    names.pop(inner[0], None)
                    ops.append(Op(at, "unlink", name=inner[0]))
            elif inner[0] is not None and inner[1] is not None:
                if inner[0] in names:
                    if kind == "rename":
                        names[inner[1]] = names.pop(inner[0])
                    else:
                        names[inner[1]] = names[inner[0]]
                    ops.append(Op(at, kind, name=inner[0], other=inner[1]))
            else:
                expect(inner[0] is None and inner[1] is None, f"a store file moved across the folder: {body[:200]}")
            continue
        if fd is None:
            continue
        inode = inode_of()
        if call == "lseek":
            positions[fd] = result
            continue
        if inode is None:
            continue
        if call == "ftruncate":
            ops.append(Op(at, "truncate", inode, offset=int(arguments.rsplit(", ", 1)[1])))
            sizes[inode] = ops[-1].offset
        elif call == "fallocate":
            _, mode, offset, length = arguments.rsplit(", ", 3)
            if mode == "0":
                ops.append(Op(at, "extend", inode, offset=int(offset) + int(length)))
        else:
            data = b"".join(unescaped(token[4]) for token in tokens[1:] if token[4] is not None)[:result]
            if call == "write" or call == "writev":
                offset = positions.get(fd, 0)
                if offset is None:
                    offset = sizes.get(inode, len(base.get(inode, b"")))
                else:
                    positions[fd] = offset + result
            elif call == "pwritev2":
                offset = int(arguments.rsplit(", ", 2)[1])
            else:
                offset = int(arguments.rsplit(", ", 1)[1])
            ops.append(Op(at, "write", inode, offset=offset, data=data))
            sizes[inode] = max(sizes.get(inode, len(base.get(inode, b""))), offset + len(data))
    ops.extend(placed_ops)
    return ops


def applied(names, data, op, torn=None):
    """Changes the folder's names and files' data as the op does; torn, a write lands only that far."""
    if op.kind == "create":
        names[op.name] = op.inode
        data.setdefault(op.inode, b"")
    elif op.kind == "rename" and op.name in names:
        names[op.other] = names.pop(op.name)
    elif op.kind == "link" and op.name in names:
        names[op.other] = names[op.name]
    elif op.kind == "unlink":
        names.pop(op.name, None)
    elif op.kind == "place":
        for name, (inode, content) in op.placed.items():
            names[name], data[inode] = inode, content
    elif op.kind in {"write", "truncate", "extend"}:
        old = bytearray(data.get(op.inode, b""))
        if op.kind == "write":
            payload = op.data if torn is None else op.data[:torn]
            old.extend(bytes(max(0, op.offset - len(old))))
            old[op.offset:op.offset + len(payload)] = payload
        elif op.kind == "truncate":
            old = old[:op.offset] + bytes(max(0, op.offset - len(old)))
        else:
            old.extend(bytes(max(0, op.offset - len(old))))
        data[op.inode] = bytes(old)


@dataclass
class PowerState:
    files: dict
    # The newest progress that had been synced at the cut, the least of the cuts that left this same state.
    durable: dict
    torn: bool
    where: str


def folder_state(names, data):
    return {name: FOLDER_ENTRY if inode == FOLDER_ENTRY else data.get(inode, b"") for name, inode in names.items()}


def state_key(files):
    return tuple(sorted((name, content if isinstance(content, str) else hashlib.blake2b(content).hexdigest())
                        for name, content in files.items()))


def read_state(files, name="prefs.db"):
    """The records that SQLite itself reads from one of the state's stores and its log."""
    with tempfile.TemporaryDirectory() as scratch:
        for suffix in ["", "-wal"]:
            if isinstance(files.get(name + suffix), bytes):
                (Path(scratch) / f"prefs.db{suffix}").write_bytes(files[name + suffix])
        return read_records(Path(scratch) / "prefs.db") if (Path(scratch) / "prefs.db").exists() else None


def most(first, second):
    return {name: max((value for value in [first.get(name), second.get(name)] if value is not None), default=None)
            for name in first.keys() | second.keys()}


def power_states(ops, start, base, scenario):
    """Every distinct folder that a power cut can leave: at each cut before a sync (and at the end), what had been
    synced (a file's data by its own sync, names by the folder's), plus each in-order prefix of the rest of the
    calls made by then, the last of which may be a write that landed torn."""
    names, data = dict(start), {inode: content for inode, content in base.items()}
    durable_names, durable_data = dict(names), dict(data)
    unsynced, states = [], {}
    # A rebuild's start must bring back what its damaged log still holds; elsewhere what SQLite reads is the bar.
    durable = dict(wanted(scenario)) if scenario.logged else {}

    def add(trial_names, trial_data, where, torn):
        files = folder_state(trial_names, trial_data)
        key = state_key(files)
        if key not in states:
            states[key] = PowerState(files, dict(durable), torn, where)
            return
        known = states[key]
        known.durable = {name: None if None in (value, durable.get(name)) else min(value, durable[name])
                         for name, value in known.durable.items()}

    def cut(where):
        nonlocal durable
        synced = folder_state(durable_names, durable_data)
        for name in ["prefs.db", "prefs.db.good"]:
            durable = most(durable, facts(read_state(synced, name) or {}, scenario))
        trial_names, trial_data = dict(durable_names), dict(durable_data)
        add(trial_names, trial_data, f"{where}, what was synced", False)
        for index, op in enumerate(unsynced, 1):
            label = f"{where}, what was synced and {index} of {len(unsynced)} later calls"
            if op.kind == "write" and len(op.data) > SECTOR:
                torn_names, torn_data = dict(trial_names), dict(trial_data)
                applied(torn_names, torn_data, op, max(SECTOR, len(op.data) // 2 // SECTOR * SECTOR))
                add(torn_names, torn_data, label + ", the last torn", True)
            applied(trial_names, trial_data, op)
            add(trial_names, trial_data, label, False)

    for number, op in enumerate(ops):
        if op.kind in {"sync", "dirsync"}:
            cut(f"before sync {number}")
        applied(names, data, op)
        if op.kind == "place":
            # The file takes the place of the folder that stood for it, and its log comes after it.
            for name, (inode, content) in op.placed.items():
                durable_names[name], durable_data[inode] = inode, content
        elif op.kind == "sync":
            durable_data[op.inode] = data.get(op.inode, b"")
            unsynced = [other for other in unsynced if other.names or other.inode != op.inode]
        elif op.kind == "dirsync":
            durable_names = dict(names)
            unsynced = [other for other in unsynced if not other.names]
        else:
            unsynced.append(op)
    cut("at the end")
    return list(states.values()), read_state(folder_state(names, data)) or {}


def exposure(ops, start, base):
    """The longest time from a save's return (the page after a commit frame's header in the log) to the next sync
    of the log or the file, and whether some save was never synced before the trace ended."""
    names, data, worst, open_saves = dict(start), dict(base), 0.0, []
    last = ops[-1].at if ops else 0.0
    for number, op in enumerate(ops):
        log = names.get("prefs.db-wal")
        if op.kind == "write" and op.inode == log and len(op.data) == 24 and len(data.get(log, b"")) >= 32:
            page = number_at(data[log], 8)
            if page and (op.offset - 32) % (24 + page) == 0 and op.data[4:8] != bytes(4):
                later = next((other.at for other in ops[number + 1:]
                              if other.kind == "write" and other.inode == log), op.at)
                open_saves.append(later)
        if op.kind == "sync" and op.inode in {names.get("prefs.db"), log}:
            worst = max([worst] + [op.at - saved for saved in open_saves])
            open_saves = []
        applied(names, data, op)
    never = [last - saved for saved in open_saves]
    return max([worst] + never), bool(never)


def power_run(game, scenario, newest, state, scratch, said):
    """Starts the game on a folder left by a power cut and judges what it keeps and says; said is what the traced
    run said."""
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        folder = Path(work) / "data"
        shutil.copytree(scenario.folder, folder, ignore=shutil.ignore_patterns("prefs.db*"))
        for name, content in state.files.items():
            if content == FOLDER_ENTRY:
                (folder / name).mkdir()
            else:
                (folder / name).write_bytes(content)
        restart = play(game, folder)
        # Where a folder still stands in the file's place nothing could be saved over the progress, which the
        # last good copy then holds.
        store = folder / "prefs.db"
        readable = store.is_file()
        records = read_records(store if readable else folder / "prefs.db.good") or {}
    found = facts(records, scenario)
    lost = [name for name, value in state.durable.items() if value is not None and (
        found.get(name) is None or found[name] < value)]
    if restart.code != 0:
        lost.append(f"the restart ended with {restart.code}")
    # An entry called older is false where it came back as the newest version that the traced run wrote, unless
    # the file could not be read, when the game cannot know what it lacks, or it is the one damaged, which the kills
    # do not judge either.
    false = [f"older: {key}" for key in sorted(named(restart.lines, OLDER) - scenario.damaged)
             if readable and key in newest and records.get(key) == newest[key]]
    # A cut between the writes of a copy by hand leaves a part of the file, which is damaged indeed.
    whole = (scenario.kept / "prefs.db").read_bytes() if scenario.plainly else b""
    part = state.files.get("prefs.db")
    partly = isinstance(part, bytes) and len(part) < len(whole) and whole.startswith(part)
    if scenario.sound and not state.torn and not partly:
        false += [line for line in restart.lines if MOVED_ASIDE in line]
    told = told_of(restart.lines)
    silent = bool(lost) and not any(NOT_WHOLE in line for line in restart.lines) and not any(
        FACT_KEYS.get(name) in told for name in lost)
    # Once the run has told, its note goes: only a folder that still holds the note, or the damage, must tell.
    if untold_damage(scenario, restart.lines) and (
            untold_damage(scenario, said) or "prefs.db.untold" in state.files):
        lost.append(f"{scenario.told} untold")
        silent = True
    story = (f"{state.where}: kept {found} of the synced {state.durable}; "
             + (" | ".join(restart.lines) or "nothing said"))
    return Judged(not lost, silent, false, story)


def power_scenarios(game, player, scratch, options):
    """The folders whose runs are replayed: a rebuild, a save during play with the last good copy after it, a late
    open, a late open of a file put back by plain writes, and a late open of a damaged record."""
    rebuilt = build_logged(player, scratch / "power-rebuild")
    reference = read_records(rebuilt / "prefs.db")
    damage_earlier_frame(rebuilt)
    played = scratch / "power-save"
    shutil.copytree(player.folder, played)
    another_day(played)
    late = scratch / "power-late-open"
    shutil.copytree(player.folder, late)
    another_day(late)
    late, kept = kept_away(late, scratch / "power-late-open-kept")
    # The file and then its log, which holds the last saves. SQLite's reading of what was synced is the bar.
    played_another_day = scratch / "power-plain-restore-played"
    shutil.copytree(player.folder, played_another_day)
    another_day(played_another_day)
    restored, restored_kept = kept_away(
        build_logged(dataclasses.replace(player, folder=played_another_day), scratch / "power-plain-restore"),
        scratch / "power-plain-restore-kept")
    damaged = scratch / "power-late-open-damaged"
    shutil.copytree(player.folder, damaged)
    damage_quests(damaged)
    return [
        (Scenario("power-rebuild", rebuilt, reference, LOGGED_COINS, False, logged=True), SETTLE_SECONDS),
        (Scenario("power-save-copy", played, read_records(played / "prefs.db"), COINS), options.play_seconds),
        (Scenario("power-late-open", late, read_records(kept / "prefs.db"), COINS, kept=kept), SETTLE_SECONDS),
        (Scenario("power-plain-restore", restored, read_records(restored_kept / "prefs.db"), LOGGED_COINS,
                  kept=restored_kept, plainly=True), SETTLE_SECONDS),
        (Scenario("power-late-open-damaged", damaged, player.records, COINS, False, {"DataQuest"}, told="DataQuest",
                  locked=True), SETTLE_SECONDS),
    ]


def starting_files(folder):
    start, base = {}, {}
    for number, path in enumerate(sorted(folder.iterdir()), 1):
        if store_name(path.name):
            start[path.name] = FOLDER_ENTRY if path.is_dir() else number
            if not path.is_dir():
                base[number] = path.read_bytes()
    return start, base


def power_records(game, player, scratch, options, pool):
    """Starts tracing each power scenario's run with the bytes it writes, side by side with the other checks.
    Each future gives the scenario, how long it played, its distinct power-cut states with the newest records it
    wrote, its longest wait from a save's return to its sync, and what it said."""
    def record(pair):
        scenario, least = pair
        with tempfile.TemporaryDirectory(dir=scratch) as work:
            folder = Path(work) / "data"
            shutil.copytree(scenario.folder, folder)
            # What another program's lock makes beside the file is there before the run begins.
            with held(scenario, folder) as release:
                start, base = starting_files(folder)
                text, said, placed_at = traced_run(game, scenario, folder, RECORDED_OPTIONS, least, release)
        ops = record_ops(text, folder, start, base, placed_at, scenario.kept)
        return (scenario, least, power_states(ops, start, base, scenario), exposure(ops, start, base),
                said.splitlines())

    return [pool.submit(record, pair) for pair in power_scenarios(game, player, scratch, options)]


def power_cut(game, records, scratch, options, pool, progress):
    """Starts the game on the folders that a power cut anywhere in each traced run can leave. Returns (scenario,
    how long it played, states tried, distinct states, outcomes, exposure) each."""
    progress.stage("power cut: the traced runs with their written bytes")
    results = []
    for record in records:
        scenario, least, (states, newest), bound, said = record.result()
        sample = random.Random(scenario.name).sample(states, len(states))
        tried = sample if not options.power_states else sample[:options.power_states]
        progress.stage(f"{scenario.name}: starts after a power cut", len(tried))

        def one(state, scenario=scenario, newest=newest, said=said):
            judged = power_run(game, scenario, newest, state, scratch, said)
            progress.step()
            return judged

        results.append((scenario, least, len(tried), len(states), list(pool.map(one, tried)), bound))
    return results


SCENARIOS = ["rebuild-record", "rebuild-log", "late-open", "late-open-damaged", "save", "copy", "lock-start",
             "lock-quit", "plain-restore"]
CHECKS = SCENARIOS + ["two-kills", "foreign-read", "late-open-reward", "power-cut"]


def main():
    parser = Options(__doc__)
    parser.add_argument("--jobs", type=whole_number(1), default=4, help="runs side by side")
    parser.add_argument("--scenario", nargs="+", choices=CHECKS, default=CHECKS, metavar="NAME",
                        help=f"only these: {', '.join(CHECKS)}")
    parser.add_argument("--every", type=whole_number(1), default=1, help="only every n-th point, for a quick look")
    parser.add_argument("--pairs", choices=["names", "all"], default="names",
                        help="two kills: at the calls that change names, or at every call")
    parser.add_argument("--pair-limit", type=whole_number(0), default=200,
                        help="two kills: at most this many pairs (0: all)")
    parser.add_argument("--foreign-runs", type=whole_number(1), default=2, help="runs of each foreign read")
    parser.add_argument("--power-states", type=whole_number(0), default=50,
                        help="power cut: at most this many states of each run, a seeded sample (0: all)")
    parser.add_argument("--play-seconds", type=seconds, default=65,
                        help="power cut: how long the save is played before the quit, past the minute's copy")
    options = parser.parse_args()
    ready(options.game)
    sys.stdout.reconfigure(line_buffering=True)
    game = options.game.resolve()
    summary, stopped = [], False
    with tempfile.TemporaryDirectory() as scratch, Progress() as progress, workers(options.jobs) as pool:
        scratch = Path(scratch)
        try:
            progress.stage("building the played save")
            kills = [name for name in SCENARIOS if name in options.scenario]
            built = kills + ["rebuild-log"] * ("two-kills" in options.scenario and "rebuild-log" not in kills)
            player, scenarios = build_scenarios(game, scratch, built)
            records = power_records(game, player, scratch, options, pool) if "power-cut" in options.scenario else []
            print(f"A player of {player.file} coins/wins whose last good copy holds {player.copy}; "
                  f"{options.game} killed at each call that changes the store, then started again and quit.",
                  flush=True)
            for scenario in scenarios:
                began = time.monotonic()
                progress.stage(f"{scenario.name}: listing its calls")
                stable = stable_keys(game, scenario, scratch)
                baseline, points, unreachable = list_points(game, scenario, player, stable, scratch)
                if scenario.name in kills:
                    chosen = points[::options.every]
                    progress.stage(f"{scenario.name}: kills", len(chosen))

                    def one(point, scenario=scenario, stable=stable):
                        outcome = kill_run(game, scenario, player, stable, point, scratch)[0]
                        progress.step()
                        return outcome

                    outcomes = [baseline] + list(pool.map(one, chosen))
                    report(scenario.name, f"{len(chosen)} points, {len(unreachable)} not reachable, "
                           f"{time.monotonic() - began:.0f} s; undisturbed: {'kept' if baseline.kept else 'LOST'}"
                           + (f", false words {baseline.false}" if baseline.false else ""), outcomes[1:],
                           unreachable)
                    summary.append((scenario.name, "runs", outcomes))
                if scenario.name == "rebuild-log" and "two-kills" in options.scenario:
                    began = time.monotonic()
                    outcomes, which = two_kills(game, scenario, player, stable, points, scratch, options, pool,
                                                progress)
                    report("two-kills", f"{scenario.name}: the first kill at {which}; "
                           f"{time.monotonic() - began:.0f} s", outcomes)
                    summary.append(("two-kills", "pairs", outcomes))
            if "foreign-read" in options.scenario:
                began = time.monotonic()
                judged = foreign_reads(game, player, scratch, options, pool, progress)
                report_judged("foreign-read", "another program opens the store, reads a row and closes it, then "
                              f"the game is killed; {time.monotonic() - began:.0f} s", judged)
                summary.append(("foreign-read", "runs", judged))
            if "late-open-reward" in options.scenario:
                began = time.monotonic()
                baseline, outcomes, unreachable, which = late_open_reward(game, player, scratch, options, pool,
                                                                          progress)
                report("late-open-reward", f"a daily reward while a folder stands in the file's place, then the file "
                       f"put back; {which}, {len(unreachable)} not reachable, {time.monotonic() - began:.0f} s; "
                       f"undisturbed: {'kept' if baseline.kept else 'LOST'}"
                       + (f", false words {baseline.false}" if baseline.false else ""), outcomes, unreachable)
                print(f"    undisturbed: {baseline.story[:WIDTH]}" + "..." * (len(baseline.story) > WIDTH))
                summary.append(("late-open-reward", "runs", [baseline] + outcomes))
            if "power-cut" in options.scenario:
                began = time.monotonic()
                longest = 0.0
                for scenario, least, tried, distinct, judged, (bound, unsynced) in power_cut(
                        game, records, scratch, options, pool, progress):
                    sampled = f"{tried} of {distinct} distinct states" + (
                        " (a seeded sample; --power-states 0 for all)" if tried < distinct else "")
                    report_judged(scenario.name, f"{sampled}; quit after at least {least:.0f} s; the longest wait "
                                  f"from a save's return to its sync {bound:.1f} s" + (
                                      ", a save never synced before the run ended" if unsynced else ""), judged)
                    summary.append((scenario.name, "states", judged))
                    longest = max(longest, bound)
                print(f"\nThe longest wait from a save's return to its sync: {longest:.1f} s.")
                print(f"  power cut: {time.monotonic() - began:.0f} s after the other checks")
        except Failure as failure:
            sys.exit(str(failure))
        except KeyboardInterrupt:
            stopped = interrupted()
    print("\nLanded: the kill came at the call it was aimed at. Kept: the restart's store held the newest sound "
          "version of the coins and wins (and of the log's earlier saves; after a power cut, of all that had been "
          "synced; after a late open or a foreign read, the coins, wins, stars and unlocks of both versions; after "
          "a kill in the late open with a daily reward, all that the file held, and the reward too once its own "
          "save was committed), and a damaged record was named, before the kill or by the restart (after a "
          "power cut, by the restart unless the run had named it and its note was gone). Silent: lost, and no line "
          "named the loss. False: the restart called an entry older that came back newest, started anew one that "
          "exists, or spoke of damage to a sound store (after a power cut, one that tore no write). Copy spoiled: "
          "after the kill, the last good copy was unreadable or held less than the one before.")
    print(f"\n{'scenario':24}{'what':>8}{'count':>7}{'kept':>7}{'lost':>7}{'false':>7}")
    failed = False
    for name, what, outcomes in summary:
        lost, false = sum(not o.kept for o in outcomes), sum(bool(o.false) for o in outcomes)
        failed = failed or bool(lost or false)
        print(f"{name:24}{what:>8}{len(outcomes):>7}{len(outcomes) - lost:>7}{lost:>7}{false:>7}")
    sys.exit(130 if stopped else 1 if failed else 0)


if __name__ == "__main__":
    main()

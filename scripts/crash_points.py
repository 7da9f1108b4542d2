#!/usr/bin/env python3
"""Kills the real program at every call that changes its saves, one call at a time, and judges the next start.

Each scenario is a fresh data folder made from one long-played player: 4321 coins, 61 won levels in the file and
60 in its last good copy. One run under strace lists every call that changes the store (a rename, link, unlink,
sync, truncate or write of a prefs.db* file or of the folder, and each open that creates or truncates one). Then,
for each of those calls, a run is killed by strace exactly there, and the program is started again undisturbed and
quit. The store it leaves must hold the newest sound version of the player's progress, and what the restart says
on stderr must be true: no entry called older that came back newest, none started anew that exists, and no word of
damage where nothing was damaged. strace counts a call's invocations per thread, so each kill is aimed through a
path filter under which no other thread reaches the same count first; the trace of the kill tells where it landed.
Needs strace.
"""

import argparse
import contextlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

from damage_saves import (COINS, LOGGED_COINS, build_fixture, build_logged, holding, number_at, play, read_records,
                          snapshot)
from kill_while_saving import ENVIRONMENT, Failure, expect

WINS = 61
# The game saves on its own a moment after it is up, so a run is left alone for a while before it is quit; an
# unopenable file is put back just as late, so that the save after it opens it.
SETTLE_SECONDS = 4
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


def copies(call):
    return "prefs.db.good" in call.shown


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
        made["rebuild-log"] = Scenario("rebuild-log", folder, reference, LOGGED_COINS, False)
    if "late-open" in names:
        folder, kept = fresh("late-open"), scratch / "late-open-kept"
        kept.mkdir()
        (folder / "prefs.db").rename(kept / "prefs.db")
        (folder / "prefs.db").mkdir()
        made["late-open"] = Scenario("late-open", folder, player.records, COINS, kept=kept)
    if "save" in names:
        made["save"] = Scenario("save", fresh("save"), player.records, COINS, chosen=lambda call: not copies(call))
    if "copy" in names:
        made["copy"] = Scenario("copy", fresh("copy"), player.records, COINS, chosen=copies)
    return player, [made[name] for name in names]


def put_back(scenario, folder):
    """Puts the store's file in place of the folder that stood for it."""
    if scenario.kept is None or not (folder / "prefs.db").is_dir():
        return
    (folder / "prefs.db").rmdir()
    for path in scenario.kept.iterdir():
        shutil.copy(path, folder / path.name)


def game_of(strace):
    with contextlib.suppress(OSError, ValueError):
        return int(Path(f"/proc/{strace.pid}/task/{strace.pid}/children").read_text().split()[0])
    return None


def traced_run(game, scenario, folder, options):
    """Runs the game under strace with the options, puts back a kept file once it is up, and quits it once it has
    settled. Returns the trace and stderr."""
    trace = folder.parent / f"{folder.name}.trace"
    command = ["strace", "-f", "-qq", "-y", "-s0", "-o", trace, *options,
               game, "--size", "180x320", "--data-dir", folder]
    with tempfile.TemporaryFile("w+") as errors:
        with subprocess.Popen(command, env=ENVIRONMENT, stdout=subprocess.DEVNULL, stderr=errors, text=True) as strace:
            began = started = since = time.monotonic()
            seen, waiting, quitting = None, scenario.kept is not None, False
            while True:
                with contextlib.suppress(subprocess.TimeoutExpired):
                    strace.wait(POLL_SECONDS)
                    break
                now, files = time.monotonic(), snapshot(folder)
                if files != seen:
                    seen, since = files, now
                if now - began > LONGEST_RUN:
                    strace.kill()
                elif not quitting and now - started >= SETTLE_SECONDS and now - since >= IDLE_SECONDS:
                    if waiting:
                        put_back(scenario, folder)
                        waiting, started = False, now
                    elif (pid := game_of(strace)) is not None:
                        with contextlib.suppress(ProcessLookupError):
                            os.kill(pid, signal.SIGTERM)
                        quitting = True
        errors.seek(0)
        said = errors.read()
    text = trace.read_text(errors="replace")
    trace.unlink()
    return text, said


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
    if scenario.name == "rebuild-log":
        with contextlib.suppress(KeyError, TypeError, ValueError):
            found["best score"] = json.loads(records["EndlessModeData"])["endlessModeBestScore"]
            found["add ball"] = json.loads(records["PropLevelBallData"])["addBall"]
    return found


def wanted(scenario):
    found = {"coins": scenario.coins, "wins": WINS}
    if scenario.name == "rebuild-log":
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
    false = []
    # Only the restart's words are judged: the killed run spoke before it was killed.
    words = restart.lines
    for key in sorted(named(words, OLDER) & stable - scenario.damaged):
        if records.get(key) == reference.get(key):
            false.append(f"older: {key}")
    false += [f"anew: {key}" for key in sorted(named(words, ANEW) & set(reference))]
    if scenario.sound:
        false += [line for line in words if MOVED_ASIDE in line]
    story = (f"{point.call.shown if point else 'undisturbed'}: kept {found} of {want}"
             + (f", missing {missing}" if missing else "") + "; " + (" | ".join(restart.lines) or "nothing said"))
    if restart.code != 0:
        lost.append("start")
        story += f"; the restart ended with {restart.code}"
    return lost or missing, silent, false, story


def copy_spoiled(folder, player):
    copy = holding(read_records(folder / "prefs.db.good"))
    return not (copy and copy.covers(player.copy))


def kill_run(game, scenario, player, stable, point, scratch):
    """Runs the scenario, killed at the point or undisturbed, starts it again and judges. Returns the outcome, the
    trace and the folder that the run had."""
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        folder = Path(work) / "data"
        shutil.copytree(scenario.folder, folder)
        if point is None:
            options = ["-e", "trace=" + ",".join(KIND_OF)]
        else:
            options = ["-e", f"trace={point.call.name}", "-e",
                       f"inject={point.call.name}:signal=KILL:when={point.count}"]
            options += ["-P", placed(point.path, folder)] if point.path else []
        text, killed_said = traced_run(game, scenario, folder, options)
        landed = point is None or landed_at(text, folder, point)
        put_back(scenario, folder)
        spoiled = copy_spoiled(folder, player)
        restart = play(game, folder)
        lost, silent, false, story = judge(scenario, stable, folder, point, killed_said, restart)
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


def report(scenario, baseline, outcomes, unreachable, jobs_seconds):
    columns = ["points", "landed", "kept", "lost", "silent", "false", "copy spoiled"]
    print(f"\n{scenario.name} ({len(outcomes)} points, {len(unreachable)} not reachable, {jobs_seconds:.0f} s); "
          f"undisturbed: {'kept' if baseline.kept else 'LOST'}"
          + (f", false words {baseline.false}" if baseline.false else ""))
    print(f"  {'':9}" + "  ".join(columns))
    groups = {kind: [o for o in outcomes if o.point.call.kind == kind] for kind in KINDS}
    for kind, group in list(groups.items()) + [("all", outcomes)]:
        if not group:
            continue
        counts = [len(group), sum(o.landed for o in group), sum(o.kept for o in group),
                  sum(not o.kept for o in group), sum(not o.kept and o.silent for o in group),
                  sum(bool(o.false) for o in group), sum(o.copy_spoiled for o in group)]
        print(f"  {kind:9}" + "  ".join(f"{count:>{len(column)}}" for count, column in zip(counts, columns)))
    bad = [o for o in outcomes if not o.kept or o.false]
    for outcome in bad[:6]:
        line = outcome.story + (f"; false: {', '.join(outcome.false)}" if outcome.false else "")
        print(f"    {line[:WIDTH]}" + "..." * (len(line) > WIDTH))
    if len(bad) > 6:
        print(f"    ... and {len(bad) - 6} more")
    for call in unreachable[:3]:
        print(f"    not reachable: {call.shown} in thread {call.thread}")


SCENARIOS = ["rebuild-record", "rebuild-log", "late-open", "save", "copy"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", type=Path, default=Path(__file__).parent.parent / "build/tavorin")
    parser.add_argument("--jobs", type=int, default=4, help="runs side by side")
    parser.add_argument("--scenario", nargs="+", choices=SCENARIOS, default=SCENARIOS, metavar="NAME",
                        help=f"only these: {', '.join(SCENARIOS)}")
    parser.add_argument("--every", type=int, default=1, help="only every n-th point, for a quick look")
    options = parser.parse_args()
    game = options.program.resolve()
    lost_any = False
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        try:
            player, scenarios = build_scenarios(game, scratch, options.scenario)
        except Failure as failure:
            sys.exit(str(failure))
        print(f"A player of {player.file} coins/wins whose last good copy holds {player.copy}; {options.program} "
              f"killed at each call that changes the store, then started again and quit.")
        for scenario in scenarios:
            began = time.monotonic()
            stable = stable_keys(game, scenario, scratch)
            baseline, points, unreachable = list_points(game, scenario, player, stable, scratch)
            points = points[::options.every]

            def one(point, scenario=scenario, stable=stable):
                return kill_run(game, scenario, player, stable, point, scratch)[0]

            with ThreadPoolExecutor(options.jobs) as pool:
                outcomes = list(pool.map(one, points))
            report(scenario, baseline, outcomes, unreachable, time.monotonic() - began)
            lost_any = lost_any or not baseline.kept or any(not o.kept for o in outcomes)
    print("\nLanded: the kill came at the call it was aimed at. Kept: the restart's store held the newest sound "
          "version of the coins and wins (and of the log's earlier saves). Silent: lost, and no line named the "
          "loss. False: the restart called an entry older that came back newest, started anew one that exists, "
          "or spoke of damage to a sound store. Copy spoiled: after the kill, the last good copy was unreadable or "
          "held less than the one before.")
    sys.exit(1 if lost_any else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Damages a real save in the ways a phone's storage does, runs the real program on each, and tabulates what was kept.

The save is a player's with 4321 coins and 60 won levels, whose last good copy is one win behind. Each damage is
done to a fresh copy of its data folder: the file cut at every 512 bytes, each page garbled and zeroed, single bits
flipped, 16 bytes changed, a quote of the level list changed, the level list's last page garbled, a byte of an
earlier transaction in the log, a crafted page of repeated cells, and a full disk. The program then starts and is
quit as a player would, and the table tells, for each kind of damage, whether the store ended with at least what the
best sound version held (the copy's 59 wins, or the 60 or 61 that the file or its log still holds intact), and
whether a loss was said on stderr, shown only by a damaged file or record set aside, or silent. With
--recover-shell, a sqlite3 shell that has .recover, the table also tells what SQLite's own recovery gets back from
the damaged file and its log alone. The store's table may have checked rows (a sequence number and a sum each) or not.
"""

import argparse
import contextlib
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import textwrap
import time
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, NamedTuple

from kill_while_saving import (ENVIRONMENT, PLAYER, Failure, Options, Progress, expect, interrupted, ready,
                               whole_number, workers)

PAGE = 4096
CUT = 512
# The game is up once SQLite has made the index of its log, or after a while without one, and is quit once its
# folder has not changed for a moment.
UP_SECONDS = 3
IDLE_SECONDS = 0.4
POLL_SECONDS = 0.1
LONGEST_START = 60
LONGEST_QUIT = 60
LONGEST_RECOVERY = 300
WON = 2
COINS, WINS = 4321, 60
LOGGED_COINS, LOGGED_WINS = 5000, 61
FREE_KB = [0, 4, 8, 12, 16, 32, 64, 128, 256, 512]
SMALL_DISK = "2m"
FILLER = "filler"
QUICK = 4
WORST = 5
WIDTH = 200
NOT_TRIED = "-"
FAMILIES = {
    "cut": "cut at a 512-byte boundary",
    "page": "a page garbled or zeroed",
    "bit": "a bit flipped",
    "bytes": "16 bytes changed",
    "quote": 'a " of the level list made b',
    "overflow": "the level list's last page garbled",
    "log": "a byte of the log damaged",
    "cells": "a page of repeated cells",
    "copy": "the copy damaged, the file gone",
    "disk": "a full disk, then room",
}


class Holding(NamedTuple):
    """What a version of the store holds for the player; None where its record is missing or unreadable."""

    coins: int | None
    wins: int | None

    def __str__(self):
        return "/".join("?" if number is None else str(number) for number in self)

    def covers(self, other):
        return all(mine is not None and mine >= theirs for mine, theirs in zip(self, other))


def shown(holding):
    return "unreadable" if holding is None else str(holding)


def row_sum(seq, key, value):
    """The sum of a checked row, over the same bytes as the store's row format: the sequence number, the key and
    a nul, then the value tagged with its type."""
    tagged = b"i" + value.to_bytes(8, "big", signed=True) if isinstance(value, int) else b"t" + value.encode()
    return zlib.crc32(seq.to_bytes(8, "big", signed=True) + key.encode() + b"\0" + tagged)


def write_records(file, records):
    """Saves records in one transaction as the game does, numbering and summing the rows where the table checks
    them."""
    columns = {row[1] for row in file.execute("PRAGMA table_info(prefs)")}
    with file:
        if "seq" not in columns:
            file.executemany("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", records.items())
            return
        seq = file.execute("SELECT coalesce(max(seq), 0) + 1 FROM prefs").fetchone()[0]
        file.executemany("INSERT OR REPLACE INTO prefs (key, value, seq, sum) VALUES (?, ?, ?, ?)",
                         [(key, value, seq, row_sum(seq, key, value)) for key, value in records.items()])


def copy_store(file, folder):
    """Copies a store and its log into the folder, so that reading them there changes nothing."""
    copy = folder / "prefs.db"
    for suffix in ["", "-wal"]:
        # A folder in a store's place holds no rows.
        if Path(f"{file}{suffix}").is_file():
            shutil.copy(f"{file}{suffix}", f"{copy}{suffix}")
    return copy


def read_records(file, salvaged=False):
    """Returns the rows of a store, or None when SQLite cannot read them. A salvaged file's unplaced rows fill in
    for its table, the newest of a key first."""
    queries = ["SELECT key, value FROM prefs"] + ["SELECT c0, c1 FROM lost_and_found ORDER BY id"] * salvaged
    with tempfile.TemporaryDirectory() as scratch:
        copy = copy_store(file, Path(scratch))
        if not copy.exists():
            return None
        found = None
        with contextlib.closing(sqlite3.connect(copy)) as store:
            store.text_factory = lambda text: text.decode(errors="replace")
            for query in queries:
                # A damaged schema can make even SQLite's message about it undecodable.
                with contextlib.suppress(sqlite3.DatabaseError, UnicodeDecodeError):
                    found = dict(store.execute(query)) | (found or {})
        return found


def holding(records):
    if records is None:
        return None

    def read(key, count):
        with contextlib.suppress(KeyError, TypeError, ValueError, AttributeError):
            number = count(json.loads(records[key]))
            return number if isinstance(number, int) else None
        return None

    return Holding(read("UserData", lambda user: user["coins"]),
                   read("DataGameLevelsName", lambda levels: sum(level["level_state"] == WON for level in levels)))


def won(levels, count):
    """Wins the levels up to the count and opens the next one, as a played level list holds them."""
    for level in levels[:count]:
        level.update(level_state=WON, level_star=3, level_score=900)
    levels[count]["level_state"] = max(levels[count]["level_state"], 1)
    return json.dumps(levels, separators=(",", ":"))


def table_root(file):
    with contextlib.closing(sqlite3.connect(f"file:{file}?immutable=1", uri=True)) as store:
        return store.execute("SELECT rootpage, sql FROM sqlite_schema WHERE name = 'prefs'").fetchone()


# Just enough of SQLite's file format to follow a row to its pages.
def varint(data, at):
    value = 0
    for index in range(8):
        value = value << 7 | data[at + index] & 0x7F
        if data[at + index] < 0x80:
            return value, at + index + 1
    return value << 8 | data[at + 8], at + 9


def number_at(data, at, width=4):
    return int.from_bytes(data[at:at + width], "big")


def overflow_chain(data, root, key):
    """Returns the overflow pages of the table row with the key, in the order its value runs through them."""
    usable = PAGE - data[20]
    most, least = usable - 35, (usable - 12) * 32 // 255 - 23
    pages = [root]
    while pages:
        number = pages.pop()
        start = (number - 1) * PAGE
        header = start + (100 if number == 1 else 0)
        interior = data[header] == 0x05
        if interior:
            pages.append(number_at(data, header + 8))
        for index in range(number_at(data, header + 3, 2)):
            cell = start + number_at(data, header + (12 if interior else 8) + 2 * index, 2)
            if interior:
                pages.append(number_at(data, cell))
                continue
            size, at = varint(data, cell)
            _, at = varint(data, at)
            local = least + (size - least) % (usable - 4)
            local = size if size <= most else local if local <= most else least
            header_end, types = varint(data, at)
            key_type, _ = varint(data, types)
            if key_type < 13 or data[at + header_end:at + header_end + (key_type - 13) // 2] != key.encode():
                continue
            chain, link = [], number_at(data, at + local) if local < size else 0
            while link:
                chain.append(link)
                link = number_at(data, (link - 1) * PAGE)
            return chain
    raise Failure(f"the file has no row {key}")


@dataclass
class Run:
    code: int
    lines: list[str]
    peak_mb: int


def snapshot(folder):
    files = []
    for path in sorted(folder.iterdir()):
        with contextlib.suppress(FileNotFoundError):
            status = path.stat()
            files.append((path.name, status.st_size, status.st_mtime_ns))
    return files


def peak_memory(game):
    """The most memory that the running game has held so far, in MB."""
    with contextlib.suppress(OSError):
        for line in Path(f"/proc/{game.pid}/status").read_text().splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) >> 10
    return 0


def quit_when_up(game, folder):
    """Closes the game once it has opened its store and then left its folder alone, unless it ends first.
    Returns the most memory that it held."""
    started = time.monotonic()
    seen, since, opened, peak = None, started, False, 0
    while time.monotonic() - started < LONGEST_START:
        with contextlib.suppress(subprocess.TimeoutExpired):
            game.wait(POLL_SECONDS)
            return peak
        peak = max(peak, peak_memory(game))
        opened = opened or (folder / "prefs.db-shm").exists() or time.monotonic() - started >= UP_SECONDS
        now = snapshot(folder)
        if now != seen:
            seen, since = now, time.monotonic()
        elif opened and time.monotonic() - since >= IDLE_SECONDS:
            break
    game.send_signal(signal.SIGTERM)
    try:
        game.wait(LONGEST_QUIT)
    except subprocess.TimeoutExpired:
        game.kill()
    return peak


def play(game, folder):
    """Starts the game on the folder and quits it normally once it is up."""
    # A damaged save may name keys in any bytes: what the game says is read as it came.
    with tempfile.TemporaryFile("w+", errors="backslashreplace") as errors:
        with subprocess.Popen([game, "--size", "180x320", "--data-dir", folder], env=ENVIRONMENT,
                              stdout=subprocess.DEVNULL, stderr=errors, text=True) as process:
            peak = quit_when_up(process, folder)
        errors.seek(0)
        lines = [line.replace(str(folder), "DIR") for line in errors.read().splitlines() if line.strip()]
        return Run(process.returncode, lines, peak)


def start_cleanly(game, folder):
    run = play(game, folder)
    expect(run.code == 0 and not run.lines, f"the undamaged save did not start cleanly: {run}")


@dataclass
class Fixture:
    folder: Path
    records: dict
    file: Holding
    copy: Holding


def build_fixture(game, folder, wins=WINS):
    """A player with 60 won levels (or as many as given) in the file and a last good copy one behind, all saved by
    the game itself."""
    folder.mkdir()
    login = {"SevenDaysLogin": {"currentLoginDate": time.localtime().tm_mday, "continuousLoginDays": 1}}
    behind = PLAYER | login | {"DataGameLevelsName": PLAYER["DataGameLevelsName"][:wins - 1]}
    with contextlib.closing(sqlite3.connect(folder / "prefs.db")) as file, file:
        file.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)")
        file.executemany("INSERT INTO prefs VALUES (?, ?)", [(key, json.dumps(value)) for key, value in behind.items()])
    # The first start saves every record in the game's own form, and the second copies that form.
    start_cleanly(game, folder)
    start_cleanly(game, folder)
    copy = (folder / "prefs.db.good").read_bytes()
    with contextlib.closing(sqlite3.connect(folder / "prefs.db")) as file:
        levels = json.loads(dict(file.execute("SELECT key, value FROM prefs"))["DataGameLevelsName"])
        write_records(file, {"DataGameLevelsName": won(levels, wins)})
    start_cleanly(game, folder)
    (folder / "prefs.db.good").write_bytes(copy)
    records = read_records(folder / "prefs.db")
    fixture = Fixture(folder, records, holding(records), holding(read_records(folder / "prefs.db.good")))
    expect(fixture.file == (COINS, wins) and fixture.copy == (COINS, wins - 1), f"the fixture holds {fixture}")
    return fixture


def commit_and_die(file, transactions):
    """Commits each transaction to the log and ends at once, so that nothing is checkpointed into the file."""
    child = os.fork()
    if child == 0:
        code = 1
        try:
            store = sqlite3.connect(file)
            store.execute("PRAGMA wal_autocheckpoint = 0")
            for records in transactions:
                write_records(store, records)
            code = 0
        finally:
            os._exit(code)
    expect(os.waitstatus_to_exitcode(os.waitpid(child, 0)[1]) == 0, "the log could not be written")


def build_logged(fixture, folder):
    """The fixture with three transactions left in the log, the last of which has 5000 coins and a 61st win."""
    shutil.copytree(fixture.folder, folder)
    records = {key: json.loads(fixture.records[key])
               for key in ["EndlessModeData", "PropLevelBallData", "UserData", "DataGameLevelsName"]}
    commit_and_die(folder / "prefs.db", [
        {"EndlessModeData": json.dumps(records["EndlessModeData"] | {"endlessModeBestScore": 99})},
        {"PropLevelBallData": json.dumps(records["PropLevelBallData"] | {"addBall": 5})},
        {"UserData": json.dumps(records["UserData"] | {"coins": LOGGED_COINS}),
         "DataGameLevelsName": won(records["DataGameLevelsName"], LOGGED_WINS)},
    ])
    # A restart finds no index of the log.
    (folder / "prefs.db-shm").unlink(missing_ok=True)
    logged = holding(read_records(folder / "prefs.db"))
    expect(logged == (LOGGED_COINS, LOGGED_WINS), f"the log holds {logged}")
    return folder


@dataclass
class Case:
    family: str
    name: str
    damage: Callable[[Path], None]
    folder: Path
    # What the best sound version holds; unset, the file's where its records came through, else the copy's.
    best: Holding | None = None
    free_kb: int | None = None


def overwrite(changes, name="prefs.db"):
    """Damage that writes bytes over a file: (offset, bytes) pairs."""

    def damage(folder):
        data = bytearray((folder / name).read_bytes())
        for at, new in changes:
            data[at:at + len(new)] = new
        (folder / name).write_bytes(data)

    return damage


def changed_byte(old, chance):
    return bytes([old ^ chance.randrange(1, 256)])


def repeated_cells(fixture, size):
    """A file sound but for its table's page, whose cell pointers all point at one row with a long overflow chain."""
    levels = fixture.records["DataGameLevelsName"]
    _, schema = table_root(fixture.folder / "prefs.db")
    with tempfile.TemporaryDirectory() as scratch:
        file = Path(scratch) / "cells.db"
        length = size
        for _ in range(8):
            file.unlink(missing_ok=True)
            with contextlib.closing(sqlite3.connect(file)) as store:
                store.execute(f"PRAGMA page_size = {PAGE}")
                store.execute(schema)
                write_records(store, {"DataGameLevelsName": levels.ljust(length)})
            data = bytearray(file.read_bytes())
            if len(data) == size:
                break
            length -= len(data) - size
        expect(len(data) == size, f"no row makes a file of {size} bytes")
        root, _ = table_root(file)
    header = (root - 1) * PAGE
    cell = number_at(data, header + 8, 2)
    count = (cell - 8) // 2
    data[header + 3:header + 5] = count.to_bytes(2, "big")
    data[header + 8:header + 8 + 2 * count] = cell.to_bytes(2, "big") * count
    return bytes(data)


def file_cases(fixture, chance):
    data = (fixture.folder / "prefs.db").read_bytes()

    def case(family, name, damage):
        return Case(family, name, damage, fixture.folder)

    for size in range(0, len(data), CUT):
        yield case("cut", f"cut to {size} bytes", lambda folder, size=size: os.truncate(folder / "prefs.db", size))
    for page in range(len(data) // PAGE):
        yield case("page", f"page {page + 1} garbled", overwrite([(page * PAGE, chance["page"].randbytes(PAGE))]))
        yield case("page", f"page {page + 1} zeroed", overwrite([(page * PAGE, bytes(PAGE))]))
    for _ in range(200):
        at, bit = chance["bit"].randrange(len(data)), chance["bit"].randrange(8)
        yield case("bit", f"bit {bit} of byte {at} flipped", overwrite([(at, bytes([data[at] ^ 1 << bit]))]))
    for _ in range(50):
        offsets = sorted(chance["bytes"].sample(range(len(data)), 16))
        yield case("bytes", f"bytes {offsets[0]}..{offsets[-1]} changed",
                   overwrite([(at, changed_byte(data[at], chance["bytes"])) for at in offsets]))
    chain = overflow_chain(data, table_root(fixture.folder / "prefs.db")[0], "DataGameLevelsName")
    quote = data.index(b'"', (chain[len(chain) // 2] - 1) * PAGE + 4)
    yield case("quote", f"the quote at byte {quote} made b", overwrite([(quote, b"b")]))
    last = (chain[-1] - 1) * PAGE
    yield case("overflow", f"page {chain[-1]} garbled", overwrite([(last, chance["overflow"].randbytes(PAGE))]))
    yield case("overflow", f"page {chain[-1]} garbled after its link",
               overwrite([(last + 4, chance["overflow"].randbytes(PAGE - 4))]))


def log_cases(logged, chance):
    """A byte of each frame of the transactions before the last one, and of each word of the log's header."""
    log = (logged / "prefs.db-wal").read_bytes()

    def case(name, changes):
        return Case("log", name, overwrite(changes, "prefs.db-wal"), logged, best=Holding(LOGGED_COINS, LOGGED_WINS))

    def damaged(at):
        return [(at, changed_byte(log[at], chance))]

    yield case("the log intact", [])
    frame = 24 + number_at(log, 8)
    # A frame that gives the file's size in pages ends a transaction.
    transactions = [[]]
    for at in range(32, len(log) - frame + 1, frame):
        transactions[-1].append(at)
        if number_at(log, at + 4):
            transactions.append([])
    transactions.pop()
    for number, frames in enumerate(transactions[:-1], 1):
        for index, at in enumerate(frames, 1):
            at += 24 + chance.randrange(frame - 24)
            yield case(f"transaction {number} of {len(transactions)}, frame {index}: byte {at}", damaged(at))
    for index, word in enumerate(["magic", "format", "page size", "checkpoint", "salt 1", "salt 2", "sum 1", "sum 2"]):
        at = 4 * index + chance.randrange(4)
        yield case(f"header's {word}: byte {at}", damaged(at))


def copy_cases(fixture, chance):
    """Each page of the last good copy garbled or zeroed, beside a file that was deleted or emptied: whatever the
    copy no longer holds intact is lost, and has to be said."""
    copy = (fixture.folder / "prefs.db.good").read_bytes()
    gone = {"deleted": lambda folder: (folder / "prefs.db").unlink(),
            "empty": lambda folder: os.truncate(folder / "prefs.db", 0)}
    for page in range(len(copy) // PAGE):
        for damage, data in [("garbled", chance.randbytes(PAGE)), ("zeroed", bytes(PAGE))]:
            for state, remove in gone.items():
                def damaged(folder, remove=remove, at=page * PAGE, data=data):
                    overwrite([(at, data)], "prefs.db.good")(folder)
                    remove(folder)

                yield Case("copy", f"page {page + 1} of the copy {damage}, the file {state}", damaged,
                           fixture.folder, best=fixture.copy)


def cases(fixture, logged, seed):
    chance = {family: random.Random(f"{seed} {family}") for family in FAMILIES}
    yield from file_cases(fixture, chance)
    yield from log_cases(logged, chance["log"])
    yield from copy_cases(fixture, chance["copy"])
    for size in [128 << 10, 320 << 10]:
        crafted = repeated_cells(fixture, size)
        yield Case("cells", f"{size >> 10} KB", lambda folder, data=crafted: (folder / "prefs.db").write_bytes(data),
                   fixture.folder)
    for free in FREE_KB:
        yield Case("disk", f"{free} KB free", lambda folder: None, fixture.folder, free_kb=free)


@dataclass
class Outcome:
    case: Case
    best: Holding
    runs: list[Run]
    store: Holding | None
    copy: Holding | None
    set_aside: list[str]
    recovered: Holding | None | str = NOT_TRIED

    @property
    def started(self):
        return all(run.code == 0 for run in self.runs)

    @property
    def kept(self):
        return self.store is not None and self.store.covers(self.best)

    @property
    def told(self):
        return any(line.startswith("tavorin:") for run in self.runs for line in run.lines)

    @property
    def said(self):
        return self.told or bool(self.set_aside)

    def rank(self):
        """Worst first: did not start, then a silent loss, then a loss that was said, the larger one first."""
        store = self.store or Holding(None, None)
        lost = [theirs - (mine or 0) for mine, theirs in zip(store, self.best)]
        return not self.started, not self.kept and not self.said, not self.kept, lost[1], lost[0]

    def __str__(self):
        codes = ", ".join(str(run.code) for run in self.runs)
        said = [" | ".join(run.lines) or "nothing on stderr" for run in self.runs]
        said = said[0] if len(said) == 1 else f"first start: {said[0]}; next start: {said[1]}"
        said = said if len(said) <= WIDTH else said[:WIDTH] + "..."
        extra = f", .recover {shown(self.recovered)}" if self.recovered != NOT_TRIED else ""
        aside = f", set aside {', '.join(self.set_aside)}" if self.set_aside else ""
        peak = max(run.peak_mb for run in self.runs)
        return (f"{self.case.name}: exit {codes}, kept {shown(self.store)} of {self.best}, "
                f"copy {shown(self.copy)}{extra}{aside}, {peak} MB; {said}")


@contextlib.contextmanager
def data_folder(case):
    """A fresh folder for the case, on a small disk of its own where the case fills one."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch) / "data"
        if case.free_kb is None:
            yield folder
            return
        folder.mkdir()
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={SMALL_DISK}", "tmpfs", folder], check=True)
        try:
            yield folder
        finally:
            subprocess.run(["umount", folder], check=True)


def fill(folder, free_kb):
    room = os.statvfs(folder)
    (folder / FILLER).write_bytes(bytes(room.f_bavail * room.f_frsize - free_kb * 1024))
    room = os.statvfs(folder)
    expect(room.f_bavail * room.f_frsize == free_kb * 1024, f"the disk was not filled to {free_kb} KB")


def recovered(shell, folder):
    """What SQLite's own recovery gets back from the damaged file and its log, without the last good copy."""
    with tempfile.TemporaryDirectory() as scratch:
        damaged, rebuilt = copy_store(folder / "prefs.db", Path(scratch)), Path(scratch) / "recovered.db"
        with subprocess.Popen([shell, damaged, ".recover"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as sql:
            try:
                subprocess.run([shell, rebuilt], stdin=sql.stdout, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, timeout=LONGEST_RECOVERY)
            except subprocess.TimeoutExpired:
                sql.kill()
                return None
        return holding(read_records(rebuilt, salvaged=True))


def measure(game, shell, fixture, case):
    with data_folder(case) as folder:
        shutil.copytree(case.folder, folder, dirs_exist_ok=True)
        case.damage(folder)
        sound = read_records(folder / "prefs.db") or {}
        intact = all(sound.get(key) == fixture.records[key] for key in ["UserData", "DataGameLevelsName"])
        best = case.best or (fixture.file if intact else fixture.copy)
        floor = recovered(shell, folder) if shell and case.free_kb is None else NOT_TRIED
        if case.free_kb is not None:
            fill(folder, case.free_kb)
        runs = [play(game, folder)]
        if case.free_kb is not None:
            (folder / FILLER).unlink()
            runs.append(play(game, folder))
        records = read_records(folder / "prefs.db")
        set_aside = [path.name for path in folder.glob("prefs.db.damaged*")]
        set_aside += [key for key in records or {} if key.endswith(".damaged")]
        return Outcome(case, best, runs, holding(records), holding(read_records(folder / "prefs.db.good")),
                       set_aside, floor)


def report(outcomes, fixture, shell):
    columns = ["cases", "kept all", "lost, said", "lost, set aside", "lost, silent", "did not start",
               "copy spoiled", "peak MB"]
    columns += [".recover kept all"] * bool(shell)
    title = max(map(len, FAMILIES.values()))
    print(f"{'':{title}}  " + "  ".join(columns))
    families = {family: [o for o in outcomes if o.case.family == family] for family in FAMILIES}
    for family, group in list(families.items()) + [("all", outcomes)]:
        if not group:
            continue
        started = [o for o in group if o.started]
        lost = [o for o in started if not o.kept]
        counts = [len(group), len(started) - len(lost), sum(o.told for o in lost),
                  sum(o.said and not o.told for o in lost), sum(not o.said for o in lost),
                  len(group) - len(started), sum(not (o.copy and o.copy.covers(fixture.copy)) for o in group),
                  max(run.peak_mb for o in group for run in o.runs)]
        counts += [sum(isinstance(o.recovered, Holding) and o.recovered.covers(o.best) for o in group)] * bool(shell)
        print(f"{FAMILIES.get(family, family):{title}}  " +
              "  ".join(f"{count:>{len(column)}}" for count, column in zip(counts, columns)))
    legend = (f"Kept all: the store ended with at least what the best sound version held. Lost: said on stderr, set "
              f"aside (a .damaged file or record, and nothing on stderr), or silent. Copy spoiled: the last good copy "
              f"then held less than {fixture.copy}.")
    legend += " .recover: from the damaged file and its log alone." * bool(shell)
    print("\n" + textwrap.fill(legend, WIDTH // 2 + 16))
    for family, group in families.items():
        worst = sorted((o for o in group if not (o.started and o.kept)), key=Outcome.rank, reverse=True)
        if worst:
            print(f"\nworst of {FAMILIES[family]} ({len(worst)} not kept):")
            for outcome in worst[:WORST]:
                print(f"  {outcome}")


# The kinds of damage that only root can do, and why.
ROOT_ONLY = {"disk": "a full disk is made with mount, which needs root"}


def shell(text):
    """An option's type: a program that can be run."""
    if not shutil.which(text):
        raise argparse.ArgumentTypeError(f"wants a sqlite3 shell that can be run, not {text!r}")
    return Path(text)


def main():
    parser = Options(__doc__)
    parser.add_argument("--jobs", type=whole_number(1), default=4, help="data folders that are played side by side")
    parser.add_argument("--quick", action="store_true", help=f"only {QUICK} cases of each kind of damage")
    parser.add_argument("--recover-shell", type=shell, help="a sqlite3 shell with .recover, to compare with")
    parser.add_argument("--family", nargs="+", choices=FAMILIES, default=list(FAMILIES), metavar="NAME",
                        help=f"only these kinds of damage: {', '.join(FAMILIES)}")
    parser.add_argument("--seed", type=whole_number(0), default=0, help="of the random damage")
    parser.add_argument("--cases", action="store_true", help="also list every case")
    options = parser.parse_args()
    ready(options.game, tools=())
    if os.geteuid() != 0 and (skipped := [family for family in options.family if family in ROOT_ONLY]):
        options.family = [family for family in options.family if family not in ROOT_ONLY]
        line = "; ".join(f"left out {family}, since {ROOT_ONLY[family]}" for family in skipped)
        if not options.family:
            sys.exit(f"nothing to run: {line}")
        print(line, file=sys.stderr, flush=True)

    began, game = time.monotonic(), options.game.resolve()
    outcomes, stopped = [], False
    with tempfile.TemporaryDirectory() as scratch, Progress() as progress:
        try:
            progress.stage("building the played save")
            fixture = build_fixture(game, Path(scratch) / "fixture")
            logged = build_logged(fixture, Path(scratch) / "logged")
            chosen = [case for case in cases(fixture, logged, options.seed) if case.family in options.family]
            if options.quick:
                families = {family: [case for case in chosen if case.family == family] for family in options.family}
                chosen = [case for group in families.values()
                          for case in group[::max(1, len(group) // QUICK)][:QUICK]]
            progress.stage("damaged saves started and quit", len(chosen))

            def one(case):
                outcome = measure(game, options.recover_shell, fixture, case)
                progress.step()
                return outcome

            with workers(options.jobs) as pool:
                for outcome in pool.map(one, chosen):
                    outcomes.append(outcome)
        except Failure as failure:
            sys.exit(str(failure))
        except KeyboardInterrupt:
            stopped = interrupted()
    if stopped and not outcomes:
        sys.exit(130)
    print(f"A save of {fixture.file} coins/wins whose last good copy holds {fixture.copy}, damaged in "
          f"{len(outcomes)} ways; {options.game} started and quit on each in {time.monotonic() - began:.0f} s "
          f"with {options.jobs} jobs.\n")
    report(outcomes, fixture, options.recover_shell)
    if options.cases:
        print("\nevery case:")
        for outcome in outcomes:
            print(f"  [{outcome.case.family}] {outcome}")
    if stopped:
        sys.exit(130)


if __name__ == "__main__":
    main()

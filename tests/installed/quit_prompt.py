"""Leaves the game through its quit prompt on a desktop, and reads what the prompt says of the progress:
saved, kept out by another program's lock, and on a store that is a symbolic link.

Usage: quit_prompt.py PROGRAM
"""

import contextlib
import json
import re
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import real_game

WINDOW = (360, 640)
# In canvas units: the middle of the quit prompt's Leave, whether its line takes one row or two.
LEAVE = (228, 834)
CLAIM = real_game.WAY_TO_FIRST_LEVEL["UITipDailyLogin"]
DESKTOP = ["--device", "desktop"]
# The lock is let go after this while the game quits, which waits for it longer.
LOCK_HELD_SECONDS = 1
QUIT_SECONDS = 30
LOGIN_REWARD = 25


def expect(condition, complaint, game=None):
    if not condition:
        sys.exit(f"FAILED: {complaint}" + (f"; the log:\n{game.log()}" if game else ""))


def wait_for(condition, game, what):
    deadline = time.monotonic() + real_game.PATIENCE_SECONDS
    while not condition():
        expect(game.process.poll() is None and time.monotonic() < deadline, f"no {what}", game)
        time.sleep(real_game.GLANCE_SECONDS)


def at_home(game):
    """Once the home screen is on top and stays there: the day's reward claimed and every notice closed."""
    settled = 0
    while settled < 3:
        wait_for(lambda: game.top() in ("UIHome", "UITipDailyLogin", "ZQCommonMsgDialog"), game, "home")
        if game.top() == "UITipDailyLogin":
            game.tap(*CLAIM)
        elif game.top() == "ZQCommonMsgDialog":
            game.back()
        settled = settled + 1 if game.top() == "UIHome" else 0
        time.sleep(real_game.GLANCE_SECONDS)


def prompt_says(game):
    """Opens the quit prompt from the home screen, and gives its line."""
    said = len(lines_said(game))
    game.back()
    wait_for(lambda: game.top() == "ZQQuitWindow" and len(lines_said(game)) > said, game, "quit prompt")
    return lines_said(game)[-1]


def lines_said(game):
    return re.findall(r"^The quit prompt says: (.*)\n", game.log(), re.MULTILINE)


def leave(game, meanwhile=lambda: None):
    game.tap(*LEAVE)
    meanwhile()
    with contextlib.suppress(subprocess.TimeoutExpired):
        game.process.wait(QUIT_SECONDS)
    expect(game.process.poll() == 0, f"Leave did not end the game (status {game.process.poll()})", game)


def saved(folder, key):
    with contextlib.closing(sqlite3.connect(folder / "data/prefs.db")) as database:
        return json.loads(database.execute("SELECT value FROM prefs WHERE key = ?", [key]).fetchone()[0])


def main(program):
    with tempfile.TemporaryDirectory(prefix="tavorin-") as name:
        folder = Path(name).resolve()

        with real_game.started(program, folder, WINDOW, DESKTOP) as game:
            at_home(game)
            done = prompt_says(game)
            leave(game)
        expect(saved(folder, "UserData")["coins"] == LOGIN_REWARD, "the day's reward is not saved")
        expect(saved(folder, "SevenDaysLogin")["continuousLoginDays"] == 1, "the day's login is not saved")

        # Another program keeps every save out from before the start; Leave's quit waits for it to let go.
        other = sqlite3.connect(folder / "data/prefs.db", isolation_level=None)
        other.execute("BEGIN IMMEDIATE")
        with real_game.started(program, folder, WINDOW, DESKTOP) as game:
            at_home(game)
            pending = prompt_says(game)

            def let_go():
                time.sleep(LOCK_HELD_SECONDS)
                other.execute("ROLLBACK")
                other.close()

            leave(game, let_go)
            unsaved = re.findall(r"^tavorin: cannot save .*", game.log(), re.MULTILINE)
        unsaved_noted = (folder / "data/prefs.db.unsaved").exists()
        expect(not unsaved and not unsaved_noted, f"the quit did not save: {unsaved}")

        elsewhere = folder / "elsewhere"
        elsewhere.mkdir()
        (folder / "data/prefs.db").rename(elsewhere / "prefs.db")
        (folder / "data/prefs.db").symlink_to(elsewhere / "prefs.db")
        with real_game.started(program, folder, WINDOW) as game:
            at_home(game)
            linked = prompt_says(game)

        print(f"saved: {done}\nkept out: {pending}\nlinked: {linked}")
        expect(done == "Your progress is saved.", f"a saving store's prompt says: {done}")
        expect(len({pending, done, linked}) == 3, "two of the prompt's lines are the same")
        expect("cannot be saved" in linked, f"a linked store's prompt says: {linked}")
        expect("not saved yet" in pending, f"the prompt says, while a lock keeps the saves out: {pending}")


if __name__ == "__main__":
    main(*sys.argv[1:])

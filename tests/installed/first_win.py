"""Installs the game, plays it from its first start to a won level, and finds the win saved.

Usage: first_win.py CMAKE BUILD_FOLDER
"""

import configparser
import contextlib
import json
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

import real_game

WINDOW = (270, 480)
OPEN, WON = 1, 2


def expect(condition, complaint):
    if not condition:
        sys.exit(f"FAILED: {complaint}")


def install(cmake, build, prefix):
    """Returns the program that the desktop entry starts."""
    subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    for path in prefix.rglob("*"):
        expect(path.exists() and path.resolve().is_relative_to(prefix), f"{path} leads out of the prefix")

    file = configparser.ConfigParser()
    file.read(prefix / "share/applications/tavorin.desktop")
    entry = file["Desktop Entry"]
    expect((prefix / f"share/icons/hicolor/scalable/apps/{entry['Icon']}.svg").is_file(), "there is no icon")
    program = Path(entry["Exec"].strip('"'))
    expect(program == prefix / "bin/tavorin", f"the desktop entry starts {program}")
    return program


def shoot(game):
    """Always at one spot, so that it does not matter which taps find the launcher free.

    Nearly any spot low on the wall wins; after a loss the next one up is tried.
    """
    attempt = game.views().count("UILevelLose")
    game.tap(696, 992 - 8 * attempt)


def saved(folder, key):
    with contextlib.closing(sqlite3.connect(folder / "data/prefs.db")) as database:
        return json.loads(database.execute("SELECT value FROM prefs WHERE key = ?", [key]).fetchone()[0])


def main(cmake, build):
    with tempfile.TemporaryDirectory(prefix="tavorin-") as name:
        folder = Path(name).resolve()
        with real_game.started(install(cmake, build, folder / "prefix"), folder, WINDOW) as game:
            game.play_until(lambda: "UILevelWin" in game.views(), lambda: shoot(game))
            views = game.views()
        print(" > ".join(views))

        expect("UITipGuide" in views, "a new player was not shown the guide")
        first, second = saved(folder, "DataGameLevelsName")[:2]
        expect(first["level_state"] == WON and first["level_score"] > 0, f"the win is not saved: {first}")
        expect(second["level_state"] == OPEN, f"the next level is not open: {second}")
        expect(saved(folder, "UserData")["coins"] > 0, "the login reward is not saved")


if __name__ == "__main__":
    main(*sys.argv[1:])

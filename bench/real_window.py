#!/usr/bin/env python3
"""Measures the real program at 720x1280 on still screens: its share of a core and its memory.

Usage: bench/real_window.py build/tavorin

The display is a virtual one, so the figures include a software graphics driver: its threads, which are
counted apart, and its memory, which is not. tavorin-bench gives the game's own heap.
"""

import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/installed"))
import real_game

SETTLE_SECONDS = 4
MEASURE_SECONDS = 8


def seconds_by_thread(process):
    """Processor time, by the thread's kind."""
    seconds = {"game": 0, "sound": 0, "driver": 0}
    for task in (process / "task").iterdir():
        is_sound = "Audio" in (task / "comm").read_text()
        kind = "game" if task.name == process.name else "sound" if is_sound else "driver"
        seconds[kind] += int((task / "schedstat").read_text().split()[0]) / 1e9
    return seconds


def measure(game, screen):
    process = Path(f"/proc/{game.process.pid}")
    time.sleep(SETTLE_SECONDS)
    before = seconds_by_thread(process)
    time.sleep(MEASURE_SECONDS)
    shares = [
        f"{kind} {(seconds - before[kind]) / MEASURE_SECONDS:.2%}"
        for kind, seconds in seconds_by_thread(process).items()
    ]
    status = dict(line.split(":", 1) for line in (process / "status").read_text().splitlines())
    megabytes = int(status["RssAnon"].split()[0]) * 1024 / 1e6
    print(f"{screen:13} {', '.join(shares)} of a core; {megabytes:.1f} MB of anonymous memory", flush=True)


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        with real_game.started(Path(program).resolve(), Path(folder), real_game.CANVAS) as game:

            def reach(view, after):
                game.play_until(lambda: game.top() == view and after in game.views())

            reach("UIHome", after="UITipDailyLogin")
            measure(game, "home")
            reach("UILevel", after="UIHome")
            measure(game, "level select")
            reach("UIGameLevel", after="UITipGuide")
            # A finger shows how to aim until the first shot.
            time.sleep(SETTLE_SECONDS)
            game.tap(360, 600)
            time.sleep(2 * SETTLE_SECONDS)
            measure(game, "level")


if __name__ == "__main__":
    main(*sys.argv[1:])

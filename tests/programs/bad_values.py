"""Gives each program and script bad values and wants each refused in one line that says what is wanted, with a
non-zero status and no traceback; and wants --help answered with the usage, writing no file.

Usage: bad_values.py BUILD_FOLDER SOURCE_FOLDER
"""

import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

build, source = (Path(folder).resolve() for folder in sys.argv[1:])
GAME, TOOLS, PICTURES = (build / name for name in ["tavorin", "tavorin-tools", "tavorin-pictures"])
CHECKS = [[sys.executable, "-B", source / "scripts" / f"{name}.py"]
          for name in ["crash_points", "kill_while_saving", "damage_saves"]]
CRASH_POINTS, KILL_WHILE_SAVING, DAMAGE_SAVES = CHECKS
TEST, PLAY = source / "scripts/test.sh", source / "scripts/play.sh"
PROJECT = ["--project", source]
ENVIRONMENT = os.environ | {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
# A bad value is refused before any work, so each answer comes at once; a program that takes one runs for
# longer than this.
LONGEST_SECONDS = 20
NOT_A_FOLDER = "a-file"


def refused(folder):
    """The commands, each with one bad value, and words that the line must hold. They run in the folder, where a
    file stands in the way of a folder."""
    in_the_way = folder / NOT_A_FOLDER
    return [
        ([GAME, "--size", "abcxdef"], "WIDTHxHEIGHT"),
        ([GAME, "--size", "540"], "WIDTHxHEIGHT"),
        ([GAME, "--insets", "65,0"], "TOP,RIGHT,BOTTOM,LEFT"),
        ([GAME, "--assets", "/nonexistent"], "a folder that holds the game's assets"),
        ([GAME, "--device", "phone"], "android"),
        ([TOOLS, "levels", "verify", "--jobs", "0"], "--jobs: wants a whole number of 1 or more"),
        ([TOOLS, "levels", "generate", "--jobs", "-3"], "--jobs: wants a whole number of 1 or more"),
        ([TOOLS, "levels", "verify", "--careless", "-1"], "--careless: wants a whole number of 0 or more"),
        ([TOOLS, "pictures", "capture-game", "first"], "ID: wants a whole number of 0 or more"),
        ([TOOLS, *PROJECT, "levels", "sheet", in_the_way / "sheet.png", "--to", "0"],
         f"cannot write {in_the_way}/sheet.png: {in_the_way} is not a folder"),
        ([PICTURES], "the PNG file to write"),
        ([PICTURES, "--size", "540x1200"], "the PNG file to write"),
        ([*CRASH_POINTS, "--jobs", "0"], "--jobs: wants a whole number of 1 or more"),
        ([*CRASH_POINTS, "--every", "0"], "--every: wants a whole number of 1 or more"),
        ([*CRASH_POINTS, "--play-seconds", "soon"], "a number of seconds above 0"),
        ([*KILL_WHILE_SAVING, "--jobs", "-2"], "--jobs: wants a whole number of 1 or more"),
        ([*KILL_WHILE_SAVING, "--kills", "-3"], "--kills: wants a whole number of 1 or more"),
        ([*KILL_WHILE_SAVING, "--game", "/nonexistent"], "/nonexistent is not built"),
        ([*DAMAGE_SAVES, "--jobs", "0"], "--jobs: wants a whole number of 1 or more"),
        ([*DAMAGE_SAVES, "--recover-shell", "/nonexistent"], "a sqlite3 shell that can be run"),
        ([TEST, "quick"], "wants presets among release sanitize threads"),
        (["env", "JOBS=0", TEST], "JOBS wants a whole number of 1 or more"),
        (["env", "JOBS=all", PLAY], "JOBS wants a whole number of 1 or more"),
    ]


# Each answers --help with its usage.
HELPED = [GAME, TOOLS, PICTURES, *CHECKS, TEST]


def run(command, folder):
    """Returns the status, stdout and stderr; nothing where the command was still at work, when it has been
    ended with all that it started."""
    with subprocess.Popen(command, cwd=folder, env=ENVIRONMENT, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, start_new_session=True) as process:
        try:
            out, errors = process.communicate(timeout=LONGEST_SECONDS)
            return process.returncode, out, errors
        except subprocess.TimeoutExpired:
            # Ctrl-C first, after which a check removes its folders.
            os.killpg(process.pid, signal.SIGINT)
            try:
                process.communicate(timeout=LONGEST_SECONDS)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.communicate()
            return None


def main():
    faults = []
    with tempfile.TemporaryDirectory() as work:
        folder = Path(work)
        (folder / NOT_A_FOLDER).write_text("")
        for command, wanted in refused(folder):
            said = " ".join(str(word) for word in command if word not in (sys.executable, "-B"))
            answer = run(command, folder)
            if answer is None:
                faults.append(f"{said}: taken, and still at work after {LONGEST_SECONDS} s")
                continue
            status, out, errors = answer
            lines = [line for line in (out + errors).splitlines() if line.strip()]
            if status == 0:
                faults.append(f"{said}: taken, with status 0")
            if len(lines) != 1 or "Traceback" in errors or wanted not in lines[0]:
                faults.append(f"{said}: wanted one line that says {wanted!r}, got {lines}")
        for program in HELPED:
            command = program if isinstance(program, list) else [program]
            status, out, _ = run(command + ["--help"], folder) or (None, "", "")
            if status != 0 or "usage" not in out.lower():
                faults.append(f"{command[-1]} --help: status {status}, {out[:200]!r}")
        written = sorted(path.name for path in folder.iterdir() if path.name != NOT_A_FOLDER)
        if written:
            faults.append(f"the programs wrote {written}")
    for fault in faults:
        print(f"FAILED: {fault}")
    sys.exit(1 if faults else 0)


main()

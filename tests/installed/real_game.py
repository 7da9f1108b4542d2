"""The real program on a display of its own, worked with the mouse and followed through its log."""

import contextlib
import os
import re
import subprocess
import time

CANVAS = (720, 1280)
PATIENCE_SECONDS = 600
ANSWER_SECONDS = 5
GLANCE_SECONDS = 0.4

# Where to tap, in canvas units from the top left, on the way from the first start into the first level. A
# tap may arrive after its view has gone, so each lies where the view that follows has no button.
WAY_TO_FIRST_LEVEL = {
    "UITipDailyLogin": (360, 1030),
    "UIHome": (427, 924),
    "UILevel": (92, 344),
    "UITipGameLevel": (360, 820),
    "UILevelLose": (440, 885),
}


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            with contextlib.suppress(subprocess.TimeoutExpired):
                process.wait(30)
            process.kill()


@contextlib.contextmanager
def started(program, folder, size, arguments=()):
    """Yields a Game whose window fills a new display. Its data and its log go into the folder; the arguments
    go to the program."""
    shape = "{}x{}".format(*size)
    server = ["Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", f"{shape}x24"]
    with running(server, stdout=subprocess.PIPE, text=True) as display, open(folder / "log", "w") as log:
        environment = os.environ | {
            "DISPLAY": f":{int(display.stdout.readline())}",
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "dummy",
            "LC_ALL": "C.UTF-8",
        }
        command = [program, "--data-dir", folder / "data", "--size", shape, "--verbose", *arguments]
        with running(command, env=environment, cwd=folder, stderr=log) as process:
            yield Game(process, environment, folder, size[0] / CANVAS[0])


class Game:
    def __init__(self, process, environment, folder, scale):
        self.process = process
        self._environment = environment
        self._folder = folder
        self._scale = scale

    def log(self):
        return (self._folder / "log").read_text(errors="replace")

    def views(self):
        """Every view that has been on top, in order."""
        return re.findall(r"^On top: (\w+)\n", self.log(), re.MULTILINE)

    def top(self):
        return (self.views() or [None])[-1]

    def tap(self, x, y):
        self._xdotool("mousemove", round(x * self._scale), round(y * self._scale), "click", 1)

    def back(self):
        """Waits for the answer, since a second press would reach the view beneath."""
        seen = self.views()
        self._xdotool("key", "Escape")
        deadline = time.monotonic() + ANSWER_SECONDS
        while self.views() == seen and time.monotonic() < deadline:
            time.sleep(GLANCE_SECONDS)

    def play_until(self, condition, in_level=lambda: None):
        """Does what the view on top calls for, again and again: a slow machine only takes more tries."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"stuck (exit status {self.process.poll()}); the log:\n{self.log()}")
            # The home screen is up for a moment before its greeting.
            view = self.top() if "UITipDailyLogin" in self.views() else None
            if view in WAY_TO_FIRST_LEVEL:
                self.tap(*WAY_TO_FIRST_LEVEL[view])
            elif view == "UIGameLevel":
                in_level()
            elif view:
                self.back()
            time.sleep(GLANCE_SECONDS)

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self._environment, check=True)

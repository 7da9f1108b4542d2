#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/Sound. The MP3 files need the lame encoder.

All notes are of the C major pentatonic scale, so that any clips that overlap still agree.
"""

import io
import math
import random
import struct
import subprocess
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "Sound"
SEMITONES = {"C": 0, "D": 2, "E": 4, "G": 7, "A": 9}

# The strength of each multiple of the base frequency. Higher ones die away sooner.
PURE = {1: 1.0}
WOOD = {1: 1.0, 4: 0.25}
BELL = {1: 1.0, 2: 0.35, 3: 0.12}


def hertz(note):
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def envelope(time, length):
    """A soft attack and a decay that ends in silence, so that nothing clicks."""
    return min(1, time / 0.004) * math.exp(-4 * time / length) * min(1, 8 * (1 - time / length))


def tone(note, length, timbre=BELL, glide_to=None):
    start, end = hertz(note), hertz(glide_to or note)
    phase, samples = 0, []
    for index in range(int(length * RATE)):
        share = index / RATE / length
        phase += math.tau * start * (end / start) ** share / RATE
        partials = sum(level * math.sin(phase * n) * math.exp(-2 * (n - 1) * share) for n, level in timbre.items())
        samples.append(partials * envelope(index / RATE, length))
    return samples


def noise(length, cutoff, level):
    dice = random.Random(cutoff)
    smoothing = 1 - math.exp(-math.tau * cutoff / RATE)
    first, second, samples = 0, 0, []
    for index in range(int(length * RATE)):
        first += smoothing * (dice.uniform(-1, 1) - first)
        second += smoothing * (first - second)
        samples.append(level * second * envelope(index / RATE, length))
    return samples


def mix(*parts, gap=0.0):
    """Each part starts a gap after the one before."""
    step = int(gap * RATE)
    samples = [0.0] * max(order * step + len(part) for order, part in enumerate(parts))
    for order, part in enumerate(parts):
        for index, sample in enumerate(part):
            samples[order * step + index] += sample
    return samples


def run(notes, gap, length, timbre=BELL):
    return mix(*(tone(note, length, timbre) for note in notes.split()), gap=gap)


# Each with its peak level. What sounds many times at once is the quietest.
SOUNDS = {
    "btn_click.mp3": (0.22, tone("G5", 0.07, WOOD)),
    "shoot.wav": (0.22, tone("C4", 0.16, PURE, "C5")),
    "next_floor.wav": (0.26, run("G3 C3", 0.05, 0.16, WOOD)),
    "hit_brick.wav": (0.10, tone("E5", 0.07, WOOD)),
    "break_brick.wav": (0.15, mix(run("A5 C6", 0.025, 0.14, WOOD), noise(0.08, 2500, 1.2))),
    "hit_ball.wav": (0.20, run("C5 G5", 0.05, 0.18)),
    "hit_coin.wav": (0.18, run("A5 E6", 0.06, 0.3)),
    "hit_double_life.wav": (0.10, tone("G4", 0.2, BELL, "D5")),
    "hit_faker.wav": (0.10, run("D5 A5", 0.03, 0.1, PURE)),
    "hit_laser.wav": (0.08, tone("E6", 0.13, PURE, "E4")),
    "bomb.wav": (0.30, mix(tone("C3", 0.4, BELL, "C2"), noise(0.4, 500, 4))),
    "clean_brick.wav": (0.28, mix(run("C5 D5 E5 G5 A5 C6", 0.035, 0.22, WOOD), noise(0.4, 1800, 0.8))),
    "hit_dead_line.wav": (0.32, run("A3 A3", 0.16, 0.3)),
    "game_lose.wav": (0.30, run("A4 G4 E4 A3", 0.15, 0.55)),
    "game_win.wav": (0.34, mix(run("C5 E5 G5", 0.1, 0.35), run("C6 G5 E6", 0.015, 0.8), gap=0.32)),
    "get_star.wav": (0.20, run("G5 D6 G6", 0.035, 0.35)),
    "get_gift.wav": (0.28, run("E5 G5 A5 C6 E6", 0.06, 0.4)),
    "new_checkpoint.wav": (0.30, run("G4 C5 E5 G5 C6", 0.08, 0.45)),
    # SoundManager's list.
    "match.mp3": (0.22, run("E5 A5", 0.06, 0.2)),
    "pickup.mp3": (0.22, tone("D5", 0.12, PURE, "A5")),
    "se_blockani.wav": (0.20, run("C5 D5 E5", 0.03, 0.1, WOOD)),
    "se_blockdown.wav": (0.22, tone("G4", 0.12, WOOD, "C4")),
    "se_blockreset.wav": (0.22, run("G5 E5 C5", 0.04, 0.12, WOOD)),
    "se_blockup.wav": (0.22, tone("C4", 0.12, WOOD, "G4")),
    "se_blockwrong.wav": (0.24, run("D4 A3", 0.09, 0.16)),
    "se_btnclick.wav": (0.22, tone("E5", 0.06, WOOD)),
    "se_clearpopup.wav": (0.26, run("C5 G5 C6", 0.07, 0.3)),
    "se_dailyreward.wav": (0.26, run("G4 C5 D5 G5", 0.07, 0.3)),
    "se_gethint.wav": (0.22, run("D5 G5", 0.07, 0.25)),
    "se_hintin.wav": (0.18, tone("A4", 0.2, PURE, "A5")),
    "se_packageclear.wav": (0.28, run("C5 E5 G5 A5 C6", 0.08, 0.35)),
    "se_questcomp.wav": (0.26, run("E5 G5 C6", 0.08, 0.3)),
    "se_questreward.wav": (0.26, run("A5 C6 E6", 0.05, 0.3)),
    "se_usehint.wav": (0.20, run("G5 D5", 0.06, 0.2)),
}


def wav_bytes(peak, samples):
    gain = peak * 32767 / max(map(abs, samples))
    stream = io.BytesIO()
    with wave.open(stream, "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))
    return stream.getvalue()


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (peak, samples) in SOUNDS.items():
        data = wav_bytes(peak, samples)
        if name.endswith(".mp3"):
            # At the higher rate the encoder's lead-in is half as long.
            command = ["lame", "--quiet", "-t", "--resample", "44.1", "-b", "96", "-", str(FOLDER / name)]
            subprocess.run(command, input=data, check=True)
        else:
            (FOLDER / name).write_bytes(data)


if __name__ == "__main__":
    main()

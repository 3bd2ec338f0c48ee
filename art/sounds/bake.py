"""Bakes every sound of the game into content/Audio/ as Ogg Vorbis: the interface, the tools, the guests and two tunes.

The sound table names the clips; each one is a function here, made from the synthesiser beside this file.
"""

import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

from output import content_file  # noqa: E402
from synth import (RATE, band, bell, envelope, fade_edges, marimba, mix, noise, normalise, note_frequency,  # noqa: E402
                   pad, place, seconds, sweep)
from tunes import room_tune, cake_tune  # noqa: E402

# Effects peak near full scale; the tunes sit well under them.
EFFECT_PEAK = 0.89
MUSIC_PEAK = 0.5


def button():
    return mix(marimba(note_frequency(79), 0.3) * 0.9, marimba(note_frequency(91), 0.2, 0.5) * 0.2)


def camera():
    clicks = np.zeros(int(0.35 * RATE))
    for start, level in ((0.0, 1.0), (0.07, 0.7)):
        click = band(noise(0.05, int(start * 100) + 1), 1500, 9000) * envelope(0.05, 0.001, 0.012)
        place(clicks, click * level, start)
    place(clicks, bell(note_frequency(96), 0.25) * 0.25, 0.08)
    return clicks


def icon():
    return mix(bell(note_frequency(93), 0.6), bell(note_frequency(100), 0.4, 0.5) * 0.3)


def fly():
    length = 0.55
    hiss = noise(length, 3)
    low = band(hiss, 300, 1500)
    high = band(hiss, 1500, 6000)
    progress = seconds(length) / length
    return (low * (1 - progress) + high * progress) * np.sin(np.pi * progress) ** 2 * 2.5


def money_fly():
    sound = np.zeros(int(0.9 * RATE))
    for index, midi in enumerate((88, 92, 95, 100, 104)):
        place(sound, bell(note_frequency(midi), 0.5) * (0.8 - index * 0.08), index * 0.055)
    return sound


def finish():
    sound = np.zeros(int(1.8 * RATE))
    for index, midi in enumerate((72, 76, 79, 84)):
        place(sound, marimba(note_frequency(midi), 0.6), index * 0.09)
    place(sound, pad([note_frequency(m) for m in (72, 76, 79, 84)], 1.4, 0.05) * 1.2, 0.36)
    place(sound, bell(note_frequency(96), 1.2) * 0.6, 0.36)
    return sound


def loop_of(signal, length, pulse_rate, depth):
    """Shapes a filtered noise into a loop: the noise is circular already, and the wobble fits whole cycles."""
    t = seconds(length)
    cycles = max(1, round(pulse_rate * length))
    wobble = 1.0 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * cycles * t / length))
    return signal * wobble


def knife_cut():
    length = 2.0
    scrape = band(noise(length, 11), 900, 5000)
    return loop_of(scrape, length, 3.0, 0.6) * 3.0


def chocolate():
    length = 2.0
    pour = band(noise(length, 12), 80, 700) * 3.0
    for index in range(14):
        start = (index * 0.143 + 0.05 * np.sin(index * 1.7)) % length
        blip = sweep(300 + 40 * (index % 5), 700, 0.06) * envelope(0.06, 0.003, 0.02)
        place(pour, blip * 0.35, start)
    return loop_of(pour, length, 1.5, 0.3)


def cream_squeeze():
    length = 2.0
    squish = band(noise(length, 13), 150, 1400) * 3.5
    return loop_of(squish, length, 2.0, 0.45)


def cream_puff():
    length = 0.35
    puff = band(noise(length, 14), 200, 1800) * envelope(length, 0.01, 0.08)
    return puff * 3.0 + sweep(500, 250, length) * envelope(length, 0.005, 0.06) * 0.3


def machine():
    length = 1.0
    t = seconds(length)
    speed = np.clip(t / 0.2, 0, 1) * np.clip((length - t) / 0.25, 0, 1)
    hum = sum(np.sin(2 * np.pi * 110 * harmonic * t) / harmonic for harmonic in (1, 2, 3, 5))
    whirr = band(noise(length, 15), 400, 2500)
    return (hum * 0.3 + whirr * 1.5) * speed


def firework():
    sound = np.zeros(int(2.2 * RATE))
    rng = np.random.default_rng(16)
    for burst in (0.0, 0.45):
        pop = band(noise(0.12, int(burst * 10) + 20), 100, 3000) * envelope(0.12, 0.001, 0.03)
        place(sound, pop * 1.2, burst)
        for _ in range(30):
            crackle = band(noise(0.015, int(rng.integers(1000))), 2000, 10000) * envelope(0.015, 0.0005, 0.004)
            place(sound, crackle * rng.uniform(0.2, 0.6), burst + 0.1 + rng.exponential(0.35))
        place(sound, bell(note_frequency(rng.integers(96, 103)), 0.8) * 0.3, burst + 0.12)
    return sound


def spray():
    length = 1.0
    hiss = band(noise(length, 17), 2500, 11000) * 2.5
    return hiss * envelope(length, 0.03, 10.0, 1.0, 0.15)


def change():
    sound = fly()[: int(0.4 * RATE)] * 0.6
    place(sound, marimba(note_frequency(76), 0.4), 0.12)
    place(sound, marimba(note_frequency(83), 0.4), 0.22)
    return sound


def sparkle():
    sound = np.zeros(int(0.9 * RATE))
    rng = np.random.default_rng(18)
    for index in range(9):
        place(sound, bell(note_frequency(rng.integers(98, 108)), 0.35) * rng.uniform(0.3, 0.7), index * 0.06)
    return sound


def door_open():
    sound = np.zeros(int(1.6 * RATE))
    place(sound, bell(note_frequency(88), 1.2), 0.0)
    place(sound, bell(note_frequency(84), 1.2), 0.28)
    return sound


def door_close():
    length = 0.5
    thump = sweep(120, 50, length, 0.5) * envelope(length, 0.002, 0.07)
    knock = band(noise(length, 19), 100, 900) * envelope(length, 0.001, 0.02)
    sound = thump + knock * 1.5
    place(sound, bell(note_frequency(91), 0.3) * 0.15, 0.02)
    return sound


VOWELS = {"a": (800, 1150, 2900), "o": (450, 800, 2830), "e": (400, 1700, 2600), "u": (350, 600, 2700),
          "i": (300, 2100, 2950)}


def syllable(vowel, start_pitch, end_pitch, length):
    """A voiced syllable: the harmonics of a gliding pitch, shaped by the vowel's formants."""
    t = seconds(length)
    pitch = start_pitch + (end_pitch - start_pitch) * np.sin(0.5 * np.pi * t / length)
    pitch *= 1.0 + 0.012 * np.sin(2 * np.pi * 6.0 * t)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    voice = np.zeros_like(t)
    for harmonic in range(1, 30):
        frequency = pitch * harmonic
        gain = sum(1.0 / (1.0 + ((frequency - formant) / (60 + formant * 0.08)) ** 2) * (1.0 / (1 + index))
                   for index, formant in enumerate(VOWELS[vowel]))
        voice += np.sin(harmonic * phase) * gain * (frequency < RATE / 2) / harmonic ** 0.5
    return voice * envelope(length, 0.02, length, 0.8, length * 0.35)


def guest(pitch, pattern):
    """A cheerful wordless phrase: syllables of (vowel, start and end in semitones from `pitch`, length)."""
    sound = np.zeros(int((sum(part[3] for part in pattern) + 0.2) * RATE))
    start = 0.0
    for vowel, rise_from, rise_to, length in pattern:
        place(sound, syllable(vowel, pitch * 2 ** (rise_from / 12), pitch * 2 ** (rise_to / 12), length), start)
        start += length * 0.92
    return sound


GUESTS = {
    "Guest_M_01": (140, [("u", 0, 2, 0.16), ("a", 4, 9, 0.24)]),
    "Guest_M_02": (120, [("o", 5, 3, 0.18), ("o", 2, 7, 0.26)]),
    "Guest_M_03": (160, [("e", 0, 4, 0.14), ("e", 4, 2, 0.12), ("a", 5, 10, 0.22)]),
    "Guest_M_04": (110, [("a", 3, 0, 0.2), ("u", 2, 6, 0.28)]),
    "Guest_F_01": (260, [("i", 0, 3, 0.14), ("a", 5, 10, 0.22)]),
    "Guest_F_02": (300, [("e", 2, 0, 0.14), ("o", 3, 8, 0.24)]),
    "Guest_F_03": (240, [("u", 0, 5, 0.15), ("i", 7, 12, 0.2)]),
    "Guest_F_04": (280, [("a", 0, 2, 0.12), ("e", 4, 2, 0.12), ("i", 5, 9, 0.22)]),
}

EFFECTS = {
    "Common_Button": button, "Common_Camera": camera, "Common_Icon": icon, "Common_Fly": fly,
    "Common_Moneyfly": money_fly, "P001_Finish": finish, "P001_Cake01": knife_cut, "P001_Chocolate": chocolate,
    "P001_Cream01": cream_squeeze, "P001_Cream02": cream_puff, "P001_Machine": machine, "P001_Firework": firework,
    "P001_Dye": spray, "P002_Change": change, "P002_Particle_01": sparkle, "P002_Door_01": door_open,
    "P002_Door_02": door_close,
}
LOOPS = {"P001_Cake01", "P001_Chocolate", "P001_Cream01"}
TUNES = {"BGM_01": cake_tune, "BGM_P002": room_tune}


def encode(name, samples):
    """Writes 16-bit samples (one column a channel) and encodes them as Ogg Vorbis."""
    samples = np.atleast_2d(samples.T).T
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / f"{name}.wav"
        with wave.open(str(wav), "wb") as file:
            file.setnchannels(samples.shape[1])
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes((np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())
        target = content_file(f"Audio/{name}.ogg")
        subprocess.run(["oggenc", "--quiet", "-q", "4", "--discard-comments", "-o", str(target), str(wav)], check=True)


def main():
    for name, make in EFFECTS.items():
        sound = normalise(make(), EFFECT_PEAK)
        encode(name, sound if name in LOOPS else fade_edges(sound))
    for name, (pitch, pattern) in GUESTS.items():
        encode(name, fade_edges(normalise(guest(pitch, pattern), EFFECT_PEAK)))
    for name, make in TUNES.items():
        encode(name, normalise(make(), MUSIC_PEAK))


if __name__ == "__main__":
    main()

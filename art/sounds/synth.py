"""A small synthesiser: tones, noises and envelopes as numpy arrays of samples in [-1, 1]."""

import numpy as np

RATE = 44100


def seconds(length):
    """The times of the samples of a sound this long."""
    return np.arange(int(length * RATE)) / RATE


def envelope(length, attack=0.005, decay=0.2, sustain=0.0, release=0.05):
    """Attack to 1, fall to `sustain` with time constant `decay`, and fade out over the last `release` seconds."""
    t = seconds(length)
    rise = np.clip(t / max(attack, 1e-4), 0.0, 1.0)
    fall = sustain + (1.0 - sustain) * np.exp(-np.maximum(t - attack, 0.0) / max(decay, 1e-4))
    tail = np.clip((length - t) / max(release, 1e-4), 0.0, 1.0)
    return rise * fall * tail


def note_frequency(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def marimba(frequency, length=0.6, brightness=1.0):
    """A struck wooden bar: a strong fundamental and two quickly fading overtones at 4 and 10 times it."""
    t = seconds(length)
    tone = np.sin(2 * np.pi * frequency * t) * np.exp(-t / 0.35)
    tone += 0.35 * brightness * np.sin(2 * np.pi * frequency * 3.93 * t) * np.exp(-t / 0.06)
    tone += 0.12 * brightness * np.sin(2 * np.pi * frequency * 9.2 * t) * np.exp(-t / 0.02)
    return tone * envelope(length, attack=0.002, decay=10.0, sustain=1.0, release=0.03)


def bell(frequency, length=1.2, brightness=1.0):
    """A small bell: inharmonic partials that ring on, the higher ones shorter."""
    t = seconds(length)
    partials = [(1.0, 1.0, 0.9), (2.0, 0.5, 0.6), (2.76, 0.35 * brightness, 0.35), (5.4, 0.2 * brightness, 0.15),
                (8.93, 0.1 * brightness, 0.08)]
    tone = sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / ring)
               for ratio, level, ring in partials)
    return tone * envelope(length, attack=0.001, decay=10.0, sustain=1.0, release=0.05) / 2.0


def pluck(frequency, length=0.5, decay=0.25):
    """A round bass pluck."""
    t = seconds(length)
    tone = np.sin(2 * np.pi * frequency * t) + 0.3 * np.sin(4 * np.pi * frequency * t) * np.exp(-t / 0.08)
    return tone * envelope(length, attack=0.004, decay=decay, sustain=0.15, release=0.06)


def pad(frequencies, length, attack=0.25):
    """A soft held chord: slightly detuned sines, so that it shimmers."""
    t = seconds(length)
    tone = np.zeros_like(t)
    for frequency in frequencies:
        for detune in (0.997, 1.0, 1.003):
            tone += np.sin(2 * np.pi * frequency * detune * t + frequency)
    tone /= 3.0 * len(frequencies)
    return tone * envelope(length, attack=attack, decay=length, sustain=0.6, release=min(0.3, length / 3))


def sweep(start, end, length, shape=1.0):
    """A sine gliding from `start` to `end` hertz; `shape` above 1 lingers near the start."""
    t = seconds(length)
    progress = (t / length) ** shape
    frequency = start + (end - start) * progress
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def noise(length, seed):
    return np.random.default_rng(seed).uniform(-1.0, 1.0, int(length * RATE))


def band(signal, low, high):
    """Keeps the frequencies between `low` and `high` hertz, with soft edges."""
    spectrum = np.fft.rfft(signal)
    frequency = np.fft.rfftfreq(len(signal), 1.0 / RATE)
    gain = 1.0 / (1.0 + (low / np.maximum(frequency, 1.0)) ** 4) / (1.0 + (frequency / high) ** 4)
    return np.fft.irfft(spectrum * gain, len(signal))


def place(track, sound, start):
    """Adds a sound into a track at `start` seconds, wrapping round its end, so that a loop rings across its seam."""
    begin = int(start * RATE) % len(track)
    first = min(len(sound), len(track) - begin)
    track[begin:begin + first] += sound[:first]
    rest = sound[first:]
    while len(rest):
        part = rest[:len(track)]
        track[:len(part)] += part
        rest = rest[len(track):]


def normalise(signal, peak=0.89):
    """Scales to a peak below full scale (about -1 dB), so that nothing clips."""
    highest = np.max(np.abs(signal))
    return signal * (peak / highest) if highest > 0 else signal


def fade_edges(signal, length=0.004):
    """Opens and closes a one-shot sound without a click."""
    count = min(int(length * RATE), len(signal) // 2)
    ramp = np.linspace(0.0, 1.0, count)
    signal[:count] *= ramp
    signal[len(signal) - count:] *= ramp[::-1]
    return signal


def mix(*sounds):
    """Adds sounds that start together, whatever their lengths."""
    track = np.zeros(max(len(sound) for sound in sounds))
    for sound in sounds:
        track[:len(sound)] += sound
    return track

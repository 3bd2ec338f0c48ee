"""The two tunes: melody, bass, chords and a light beat, written out bar by bar and looped without a seam.

Each tune is a chord progression with one chord a bar. The melody walks the scale in a rhythm of eighths and lands on
a chord tone on the strong beats; a seeded generator picks the steps, so the tune is the same at every bake.
"""

import numpy as np

from synth import RATE, band, bell, envelope, marimba, mix, noise, note_frequency, pad, place, pluck, sweep

MAJOR = [0, 2, 4, 5, 7, 9, 11]


def chord_notes(key, degree):
    """The triad on a scale degree (0 is the tonic), as semitones above the key."""
    return [MAJOR[(degree + step) % 7] + 12 * ((degree + step) // 7) for step in (0, 2, 4)]


def scale_notes(key, low, high):
    return [key + octave * 12 + step for octave in range(-2, 4) for step in MAJOR if low <= key + octave * 12 + step <= high]


def melody(rng, key, progression, rhythms, low, high):
    """(start in beats, midi note, length in beats) for each note."""
    notes = []
    scale = scale_notes(key, low, high)
    position = len(scale) // 2
    for bar, degree in enumerate(progression):
        tones = {(key + n) % 12 for n in chord_notes(key, degree)}
        rhythm = rhythms[bar % len(rhythms)]
        for start, length in rhythm:
            position = int(np.clip(position + rng.choice([-2, -1, -1, 1, 1, 2, 0]), 0, len(scale) - 1))
            if start % 2 == 0:
                chord_tones = [index for index, note in enumerate(scale) if note % 12 in tones]
                position = min(chord_tones, key=lambda index: abs(index - position))
            notes.append((bar * 4 + start, scale[position], length))
    # The last note comes home to the tonic, so that the loop breathes before it begins again.
    last_start, _, last_length = notes[-1]
    home = min((n for n in scale if n % 12 == key % 12), key=lambda n: abs(n - notes[-2][1]))
    notes[-1] = (last_start, home, last_length)
    return notes


def render(bpm, key, progression, rhythms, seed, lead, chord_style, beat):
    beat_seconds = 60.0 / bpm
    bars = len(progression)
    length = bars * 4 * beat_seconds
    left = np.zeros(int(round(length * RATE)))
    right = np.zeros_like(left)
    rng = np.random.default_rng(seed)

    def add(sound, beats, pan=0.0, level=1.0):
        place(left, sound * level * (1.0 - max(pan, 0.0)), beats * beat_seconds)
        place(right, sound * level * (1.0 + min(pan, 0.0)), beats * beat_seconds)

    for start, midi, duration in melody(rng, key + 12, progression, rhythms, key + 10, key + 26):
        add(lead(note_frequency(midi), duration * beat_seconds), start, pan=0.25, level=0.55)

    for bar, degree in enumerate(progression):
        root = key - 24 + chord_notes(key, degree)[0]
        fifth = root + 7
        for beats, midi in ((0, root), (2, fifth), (3.5, root + 12 if bar % 2 else fifth)):
            add(pluck(note_frequency(midi), 0.9 * beat_seconds), bar * 4 + beats, level=0.6)
        voicing = [note_frequency(key + n) for n in chord_notes(key, degree)]
        chord_style(add, bar, voicing, beat_seconds)
        beat(add, bar, beat_seconds)
    return np.stack([left, right], axis=1)


def soft_lead(frequency, length):
    return marimba(frequency, max(length, 0.35), 0.8)


def bell_lead(frequency, length):
    return mix(marimba(frequency, max(length, 0.4), 0.5) * 0.7, bell(frequency, max(length, 0.5), 0.4) * 0.35)


def stabs(add, bar, voicing, beat_seconds):
    """Chords on the off-beats, bouncing."""
    for beats in (1, 3):
        for frequency in voicing:
            add(marimba(frequency, 0.5 * beat_seconds, 0.4), bar * 4 + beats, pan=-0.35, level=0.22)
    add(pad(voicing, 4 * beat_seconds, 0.3), bar * 4, pan=-0.2, level=0.35)


def held(add, bar, voicing, beat_seconds):
    add(pad(voicing, 4 * beat_seconds, 0.5), bar * 4, pan=-0.3, level=0.55)
    for index, frequency in enumerate(voicing + voicing[:1]):
        add(marimba(frequency * 2, beat_seconds, 0.3), bar * 4 + index, pan=-0.4, level=0.12)


def shaker(seed):
    return band(noise(0.06, seed), 5000, 12000) * envelope(0.06, 0.004, 0.02)


def kick():
    return sweep(140, 45, 0.25, 0.4) * envelope(0.25, 0.002, 0.08)


def bouncy_beat(add, bar, beat_seconds):
    for eighth in range(8):
        add(shaker(bar * 8 + eighth), bar * 4 + eighth / 2, pan=0.4, level=0.25 if eighth % 2 else 0.12)
    for beats in (0, 2):
        add(kick(), bar * 4 + beats, level=0.4)


def gentle_beat(add, bar, beat_seconds):
    for beats in (1, 3):
        add(shaker(bar * 4 + beats), bar * 4 + beats, pan=0.3, level=0.18)


# Eighth-note rhythms as (start, length) in beats, one a bar in turn.
PLAYFUL = [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1.5), (3.5, 0.5)],
           [(0, 1.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)], [(0, 2), (2, 1), (3, 1)]]
RELAXED = [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)], [(0, 2), (2, 1.5), (3.5, 0.5)],
           [(0, 3), (3, 1)]]


def cake_tune():
    """Playful, for decorating: I vi IV V, I vi ii V, IV V iii vi, ii V I I in F, 16 bars at 104 beats a minute."""
    progression = [0, 5, 3, 4, 0, 5, 1, 4, 3, 4, 2, 5, 1, 4, 0, 0]
    return render(104, 65, progression, PLAYFUL, 7, soft_lead, stabs, bouncy_beat)


def room_tune():
    """Relaxed, for the shop: I IV vi V, I IV ii V, vi IV I V, IV V I I in C, 16 bars at 92 beats a minute."""
    progression = [0, 3, 5, 4, 0, 3, 1, 4, 5, 3, 0, 4, 3, 4, 0, 0]
    return render(92, 60, progression, RELAXED, 21, bell_lead, held, gentle_beat)

"""Sound effects and music loops, synthesised (content/audio/<clip>.wav: 16-bit mono, 22.05 kHz).

RECIPES maps a clip name to a function giving (samples, peak); PATTERNS give families. Every
clip is scaled to its peak (effects 0.6, music 0.35 of full scale), so several at once stay
clear of clipping. Music loops wrap their note tails round to the start, so they loop without
a seam.
"""

import math
import re
import struct

from canvas import Random, seed_of

RATE = 22050
EFFECT_PEAK = 0.6
MUSIC_PEAK = 0.35
TAU = 2 * math.pi


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def buffer(seconds):
    return [0.0] * int(round(seconds * RATE))


def wave_value(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "square":
        return 0.6 if p < 0.5 else -0.6
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "saw":
        return 2 * p - 1
    raise ValueError(kind)


def tone(out, start, seconds, freq, volume, kind="sine", attack=0.005, decay=None, slide=0.0, vibrato=0.0, wrap=False):
    """Adds a note: freq (Hz) sliding by `slide` octaves over its length, an attack, then an
    exponential decay (time constant `decay`, or held with a short release when None)."""
    n = int(seconds * RATE)
    first = int(start * RATE)
    phase = 0.0
    release = min(0.02, seconds / 4)
    for i in range(n):
        t = i / RATE
        f = freq * 2 ** (slide * t / seconds) * (1 + vibrato * math.sin(TAU * 5.5 * t))
        phase += f / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            env *= math.exp(-t / decay)
        env *= min(1.0, (seconds - t) / release)
        k = first + i
        if wrap:
            k %= len(out)
        elif k >= len(out):
            break
        out[k] += volume * env * wave_value(kind, phase)


def noise(out, start, seconds, volume, decay, seed, smooth=0.0, wrap=False):
    """Adds white noise, low-passed by `smooth` (0 none, towards 1 darker), decaying."""
    rng = Random(seed)
    first = int(start * RATE)
    low = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        v = rng.uniform() * 2 - 1
        low = low * smooth + v * (1 - smooth)
        env = math.exp(-t / decay) * min(1.0, t / 0.002) * min(1.0, (seconds - t) / 0.01)
        k = first + i
        if wrap:
            k %= len(out)
        elif k >= len(out):
            break
        out[k] += volume * env * low


def lowpass(samples, smooth):
    low, out = 0.0, []
    for v in samples:
        low = low * smooth + v * (1 - smooth)
        out.append(low)
    return out


# Effects -----------------------------------------------------------------------------------

def click():
    out = buffer(0.15)
    tone(out, 0, 0.05, 1800, 1.0, "square", decay=0.012)
    noise(out, 0, 0.03, 0.4, 0.006, 1)
    return out


def footstep():
    out = buffer(0.25)
    noise(out, 0, 0.2, 1.0, 0.03, 2, smooth=0.85)
    tone(out, 0, 0.12, 90, 0.6, decay=0.03)
    return out


def coin():
    out = buffer(0.5)
    tone(out, 0, 0.08, midi(83), 0.7, "square", decay=0.05)
    tone(out, 0.07, 0.43, midi(88), 0.7, "square", decay=0.12)
    return out


def arpeggio(notes, step, length, kind="square", decay=0.15, volume=0.6):
    out = buffer(length)
    for i, n in enumerate(notes):
        tone(out, i * step, min(length - i * step, 0.6), midi(n), volume, kind, decay=decay)
    return out


def win():
    out = arpeggio([72, 76, 79, 84], 0.12, 2.0, "square", 0.2)
    tone(out, 0.5, 1.4, midi(84), 0.5, "triangle", decay=0.6, vibrato=0.01)
    tone(out, 0.5, 1.4, midi(76), 0.35, "triangle", decay=0.6)
    return out


def lose():
    out = buffer(1.5)
    for i, n in enumerate([67, 66, 65]):
        tone(out, i * 0.3, 0.3, midi(n), 0.6, "square", decay=0.25)
    tone(out, 0.9, 0.6, midi(64), 0.6, "square", decay=0.4, slide=-0.3, vibrato=0.02)
    return out


def clap():
    out = buffer(2.0)
    rng = Random(3)
    for i in range(60):
        t = rng.uniform() * 1.7
        noise(out, t, 0.08, 0.25 + 0.2 * rng.uniform(), 0.015, 100 + i, smooth=0.3)
    return out


def popup_score():
    return arpeggio([67, 71, 74, 79, 83], 0.08, 1.0, "square", 0.08, 0.5)


def skin_claim():
    out = arpeggio([72, 79, 84, 88, 91, 96], 0.09, 1.5, "triangle", 0.25)
    for i in range(8):
        tone(out, 0.5 + i * 0.1, 0.2, midi(96 + (i % 3) * 2), 0.2, "sine", decay=0.05)
    return out


def chest_open():
    out = buffer(1.0)
    tone(out, 0, 0.35, 160, 0.4, "saw", slide=0.6, vibrato=0.04)
    noise(out, 0, 0.3, 0.2, 0.2, 4, smooth=0.9)
    for i, n in enumerate([76, 81, 85, 88]):
        tone(out, 0.35 + i * 0.07, 0.5, midi(n), 0.45, "sine", decay=0.2)
    return out


def buy():
    out = buffer(0.75)
    tone(out, 0, 0.12, midi(88), 0.6, "square", decay=0.05)
    tone(out, 0.1, 0.6, midi(93), 0.6, "square", decay=0.15)
    noise(out, 0, 0.05, 0.3, 0.01, 5)
    return out


def equip():
    out = buffer(0.5)
    noise(out, 0, 0.25, 0.6, 0.08, 6, smooth=0.6)
    tone(out, 0.2, 0.3, midi(84), 0.5, "triangle", decay=0.08)
    return out


def chest_collect_coin():
    out = buffer(1.0)
    for i in range(7):
        tone(out, i * 0.09, 0.3, midi(84 + (i % 3) * 3), 0.4, "square", decay=0.06)
    return out


def death():
    out = buffer(1.0)
    tone(out, 0, 0.9, 520, 0.7, "square", slide=-2.0, decay=0.5)
    noise(out, 0, 0.2, 0.3, 0.05, 7, smooth=0.7)
    return out


def water():
    out = buffer(1.0)
    noise(out, 0, 0.9, 0.7, 0.25, 8, smooth=0.8)
    rng = Random(9)
    for i in range(6):
        tone(out, rng.uniform() * 0.6, 0.1, 600 + rng.uniform() * 800, 0.3, "sine", slide=1.0, decay=0.03)
    return out


def check_point():
    out = buffer(0.75)
    tone(out, 0, 0.2, midi(79), 0.6, "triangle", decay=0.15)
    tone(out, 0.12, 0.6, midi(86), 0.6, "triangle", decay=0.25)
    return out


def explosion():
    out = buffer(1.5)
    noise(out, 0, 1.5, 1.0, 0.35, 10, smooth=0.93)
    tone(out, 0, 0.8, 70, 0.8, "sine", slide=-1.2, decay=0.3)
    return out


def shoot():
    out = buffer(0.5)
    noise(out, 0, 0.3, 0.8, 0.06, 11, smooth=0.5)
    tone(out, 0, 0.25, 900, 0.5, "square", slide=-2.5, decay=0.06)
    return out


def voice(out, start, seconds, pitch, seed, slide=0.0, rough=0.0):
    """A crude voice: a buzzing saw through a low-pass, with a wobble."""
    part = buffer(seconds)
    tone(part, 0, seconds, pitch, 0.8, "saw", attack=0.03, slide=slide, vibrato=0.03)
    if rough:
        noise(part, 0, seconds, rough, seconds, seed, smooth=0.5)
    part = lowpass(part, 0.82)
    for i, v in enumerate(part):
        if start * RATE + i < len(out):
            out[int(start * RATE) + i] += v


def monster_easy():
    out = buffer(1.5)
    voice(out, 0, 0.5, 110, 12, slide=0.3)
    voice(out, 0.55, 0.8, 130, 13, slide=-0.5)
    return out


def famous(pitch, slide):
    def make():
        out = buffer(1.0)
        voice(out, 0, 0.7, pitch, 14, slide=slide)
        tone(out, 0, 0.5, pitch * 4, 0.15, "sine", slide=slide, decay=0.2)
        return out
    return make


def siren_head():
    out = buffer(3.0)
    n = len(out)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 380 + 180 * math.sin(TAU * 0.6 * t)
        phase += f / RATE
        env = min(1.0, t / 0.3) * min(1.0, (3.0 - t) / 0.4)
        out[i] = env * (0.7 * wave_value("saw", phase) + 0.3 * wave_value("saw", phase * 1.01))
    return lowpass(out, 0.6)


def alarm():
    out = buffer(2.0)
    for i in range(8):
        tone(out, i * 0.25, 0.2, 880 if i % 2 == 0 else 660, 0.6, "square")
    return out


def glass_break():
    out = buffer(1.0)
    noise(out, 0, 0.5, 0.7, 0.08, 15, smooth=0.0)
    rng = Random(16)
    for i in range(14):
        tone(out, rng.uniform() * 0.5, 0.3, 2500 + rng.uniform() * 3000, 0.25, "sine", decay=0.06)
    return out


def jump():
    out = buffer(0.3)
    tone(out, 0, 0.25, 300, 0.7, "square", slide=1.2, decay=0.12)
    return out


def man_death(n):
    out = buffer(1.0)
    pitch = [180, 150, 210, 165, 195][(n - 1) % 5]
    voice(out, 0, 0.6 + 0.05 * n, pitch, 20 + n, slide=-0.8 - 0.1 * n, rough=0.2)
    return out


def zombie_death():
    out = buffer(1.0)
    voice(out, 0, 0.9, 85, 30, slide=-0.6, rough=0.4)
    return out


# Music ------------------------------------------------------------------------------------

# Scales as semitone steps from the root.
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]

# name: tempo, root note, scale, chord degrees (one a bar), lead pattern (scale steps in
# eighths, None a rest), instruments, drums.
SONGS = {
    "menu": dict(bpm=112, root=60, scale=MAJOR, chords=[0, 5, 3, 4], lead=[0, 2, 4, 2, 5, 4, 2, None],
                 lead_wave="square", bass_wave="triangle", kick=[0, 4], snare=[], hat=True),
    "gameplay": dict(bpm=132, root=62, scale=MAJOR, chords=[0, 4, 5, 3], lead=[4, None, 4, 5, 7, 5, 4, 2],
                     lead_wave="square", bass_wave="square", kick=[0, 2, 4, 6], snare=[2, 6], hat=True),
    "prison_escape": dict(bpm=128, root=57, scale=MINOR, chords=[0, 5, 2, 6], lead=[0, None, 2, 3, 4, None, 3, 2],
                          lead_wave="square", bass_wave="saw", kick=[0, 3, 4], snare=[2, 6], hat=True),
    "squid_game": dict(bpm=104, root=64, scale=MINOR, chords=[0, 3, 4, 0], lead=[0, 0, 2, 0, 4, 2, None, None],
                       lead_wave="triangle", bass_wave="triangle", kick=[0, 4], snare=[6], hat=False),
    "siren_head": dict(bpm=90, root=50, scale=MINOR, chords=[0, 0, 5, 4], lead=[None, 7, None, 6, None, 5, 4, None],
                       lead_wave="sine", bass_wave="saw", kick=[0], snare=[4], hat=False),
    "zombie": dict(bpm=140, root=52, scale=MINOR, chords=[0, 6, 5, 4], lead=[0, 3, 0, 4, 0, 3, 2, None],
                   lead_wave="saw", bass_wave="square", kick=[0, 2, 4, 6], snare=[2, 6], hat=True),
}


def note_of(song, degree, octave=0):
    scale = song["scale"]
    return song["root"] + scale[degree % 7] + 12 * (octave + degree // 7)


def music(name):
    def make():
        song = SONGS[name]
        beat = 60.0 / song["bpm"]
        bar = beat * 4
        bars = len(song["chords"])
        out = buffer(bar * bars)
        for b in range(bars):
            start = b * bar
            degree = song["chords"][b % len(song["chords"])]
            # Bass on every beat, the chord's root.
            for q in range(4):
                tone(out, start + q * beat, beat * 0.9, midi(note_of(song, degree, -2)), 0.5, song["bass_wave"],
                     decay=beat * 0.8, wrap=True)
            # A soft pad of the chord.
            for k in (0, 2, 4):
                tone(out, start, bar, midi(note_of(song, degree + k, -1)), 0.12, "triangle", attack=0.1, wrap=True)
            # The lead, its second half answered a step higher.
            for e, step in enumerate(song["lead"]):
                if step is None:
                    continue
                shift = 0 if b % 2 == 0 else 1
                tone(out, start + e * beat / 2, beat * 0.45, midi(note_of(song, degree + step + shift, 0)), 0.28,
                     song["lead_wave"], decay=beat * 0.5, wrap=True)
            # Drums, on eighths.
            for e in range(8):
                t = start + e * beat / 2
                if e in song["kick"]:
                    tone(out, t, 0.18, 95, 0.8, "sine", slide=-1.5, decay=0.06, wrap=True)
                if e in song["snare"]:
                    noise(out, t, 0.16, 0.45, 0.05, seed_of(name) + b * 8 + e, smooth=0.3, wrap=True)
                if song["hat"]:
                    noise(out, t, 0.04, 0.12, 0.01, seed_of(name) + 500 + b * 8 + e, wrap=True)
        return out
    return make


def doll_song():
    """The doll's song: a slow sing-song phrase, then a held note; its length sets the doll's cycle."""
    out = buffer(5.0)
    phrase = [(67, 0.4), (67, 0.4), (64, 0.4), (69, 0.4), (67, 0.6), (64, 0.6), (62, 0.4), (64, 0.4), (67, 1.2)]
    t = 0.0
    for n, length in phrase:
        tone(out, t, length * 0.95, midi(n), 0.6, "triangle", attack=0.02, vibrato=0.008)
        tone(out, t, length * 0.95, midi(n + 12), 0.15, "sine", attack=0.02)
        t += length
    return out


EFFECTS = {
    "sfx_click": click, "sfx_footstep": footstep, "sfx_coin_collect": coin, "sfx_win": win, "sfx_lose": lose,
    "sfx_clap": clap, "sfx_popup_score": popup_score, "sfx_skin_claim": skin_claim, "sfx_chest_open": chest_open,
    "sfx_buy": buy, "sfx_equip_skin": equip, "sfx_chest_collect_coin": chest_collect_coin, "sfx_death": death,
    "sfx_water": water, "sfx_check_point": check_point, "sfx_tnt_explosion": explosion, "sfx_shoot": shoot,
    "sfx_monster_easy": monster_easy, "sfx_famous_5": famous(240, 0.5), "sfx_famous_6": famous(200, -0.7),
    "sfx_siren_head": siren_head, "sfx_alarm": alarm, "sfx_glass_break": glass_break, "sfx_jump": jump,
    "sfx_zombie_death": zombie_death, "sfx_doll_song": doll_song,
}
MUSIC = {"mfx_menu_1": "menu", "mfx_gameplay": "gameplay", "mfx_prison_escape": "prison_escape",
         "mfx_squid_game": "squid_game", "mfx_siren_head": "siren_head", "mfx_zombie": "zombie"}


def make(name):
    """The samples (floats, scaled to their peak) for a clip name, or None without a recipe."""
    if name in EFFECTS:
        samples, peak = EFFECTS[name](), EFFECT_PEAK
    elif name in MUSIC:
        samples, peak = music(MUSIC[name])(), MUSIC_PEAK
    else:
        m = re.fullmatch(r"sfx_man_death_(\d)", name)
        if not m:
            return None
        samples, peak = man_death(int(m.group(1))), EFFECT_PEAK
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def wav(samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767)))) for v in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    return header + b"data" + struct.pack("<I", len(data)) + data

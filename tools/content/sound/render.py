"""From ABC notation and synthesis recipes to level-matched Ogg Vorbis."""

import math
import operator
import re
import tempfile
from array import array
from fractions import Fraction
from pathlib import Path

from pipeline.cache import run_tool
from pipeline.errors import ContentError

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
MUSIC_RATE = 44100
EFFECT_RATE = 32000
FULL_SCALE = 32767

# A tune's file holds one pass and then its first seconds again, with the ending still ringing over them. Playing
# loops from the file's end back to the end of those seconds, where the sound is the same.
OVERLAP_SECONDS = 4
LOOP_START = OVERLAP_SECONDS * MUSIC_RATE

# In dB of full scale. They leave room for the music and several effects at once with both sliders at full.
MUSIC_LEVEL, MUSIC_CEILING = -25, -9
EFFECT_LEVEL, EFFECT_CEILING = -20, -8
EFFECT_LEVEL_SECONDS = 0.1

# The notes of an effect have no bars, so an accidental holds for its own note only.
PHRASE = """X:1
%%propagate-accidentals not
M:none
L:1/4
Q:1/4={tempo}
K:C
%%MIDI program {program}
%%MIDI nobeataccents
%%MIDI control 91 50
{notes}
"""


def tune_seconds(abc):
    """The length of one pass. Every voice is written out in full, with a bar line after each bar."""
    meter = re.search(r"^M:(\d+/\d+)", abc, re.M)
    tempo = re.search(r"^Q:(\d+/\d+)=(\d+)", abc, re.M)
    bars = {voice.count("|") for voice in re.split(r"^V:.*", abc, flags=re.M)[1:]}
    if not meter or not tempo:
        raise ContentError("a tune needs a meter such as M:4/4 and a tempo such as Q:1/4=120")
    if len(bars) != 1:
        raise ContentError(f"a tune's voices must have one number of bars, not {sorted(bars)}")
    return float(bars.pop() * Fraction(meter[1]) / Fraction(tempo[1]) * 60 / int(tempo[2]))


def make_tune(abc):
    period = 2 * round(tune_seconds(abc) * MUSIC_RATE)
    overlap = 2 * LOOP_START
    samples = _fit(perform(abc, MUSIC_RATE), period + overlap)
    _fade_out(samples, overlap // 2)
    samples[period:] = array("f", map(operator.add, samples[period:], samples[:overlap]))
    gain = min(_amplitude(MUSIC_LEVEL) / _rms(samples), _amplitude(MUSIC_CEILING) / _peak(samples))
    return _encode(samples, gain, MUSIC_RATE, channels=2)


def make_effect(seconds, level, layers):
    """Each layer is brought to the same loudness before its own gain applies, so a recipe reads as it sounds."""
    mix = _fit(array("f"), round(seconds * EFFECT_RATE))
    for layer in layers:
        samples = _synthesize(layer["synth"]) if "synth" in layer else _play_phrase(layer)
        gain = _amplitude(layer["gain"]) / _loudness(samples)
        for place, sample in zip(range(round(layer["at"] * EFFECT_RATE), len(mix)), samples):
            mix[place] += sample * gain
    _fade_out(mix, len(mix) // 3)
    gain = min(_amplitude(EFFECT_LEVEL + level) / _loudness(mix), _amplitude(EFFECT_CEILING) / _peak(mix))
    return _encode(mix, gain, EFFECT_RATE, channels=1)


def perform(abc, rate):
    """Interleaved stereo."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "score.abc").write_text(abc)
        report = run_tool("abc2midi", "score.abc", "-o", "score.mid", cwd=folder).decode()
        if faults := re.findall(r"^(?:Error|Warning).*", report, re.M):
            raise ContentError("abc2midi: " + "; ".join(faults))
        run_tool("fluidsynth", "-niq", "-C0", "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7",
                 "-o", "synth.reverb.width=1", "-r", rate, "-O", "float", "-T", "raw", "-F", "score.raw",
                 SOUND_FONT, "score.mid", cwd=folder)
        return array("f", Path(folder, "score.raw").read_bytes())


def _play_phrase(layer):
    stereo = perform(PHRASE.format(**layer, tempo=round(layer["pace"] * 60)), EFFECT_RATE)
    return array("f", map(operator.add, stereo[0::2], stereo[1::2]))


def _synthesize(recipe):
    generator, _, treatment = recipe.partition("|")
    return array("f", run_tool("sox", "-R", "-r", EFFECT_RATE, "-c", 1, "-n", "-t", "f32", "-", "synth",
                               *generator.split(), "gain", -18, *treatment.split(), "highpass", 25))


def _encode(samples, gain, rate, channels):
    scale = gain * FULL_SCALE
    wave = array("h", [round(sample * scale) for sample in samples]).tobytes()
    return run_tool("oggenc", "--quiet", "--raw", "--raw-rate", rate, "--raw-chan", channels, "--serial", 1,
                    "--quality", 4, "-", input=wave)


def _fit(samples, length):
    return samples[:length] + array("f", [0]) * (length - len(samples))


def _fade_out(samples, length):
    for back in range(length):
        samples[-1 - back] *= back / length


def _amplitude(decibels):
    return 10 ** (decibels / 20)


def _peak(samples):
    return max(max(samples), -min(samples))


def _rms(samples):
    return math.sqrt(sum(map(operator.mul, samples, samples)) / len(samples))


def _loudness(samples):
    """The level of the loudest moment."""
    window = round(EFFECT_LEVEL_SECONDS * EFFECT_RATE)
    loudest = max((_rms(_fit(samples[start:start + window], window)) for start in range(0, len(samples), window // 2)),
                  default=0)
    if loudest < _amplitude(-90):
        raise ContentError("a layer is silent")
    return loudest

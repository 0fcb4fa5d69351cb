#!/usr/bin/env python3
"""Measures sound files the way the game's mix is judged: integrated loudness
after K-weighting and gating, sample peak and length.

Loudness follows the broadcast method: a K-weighting filter (a high shelf for
the head's effect, then a high-pass), mean square over blocks of 400 ms that
start every 100 ms, an absolute gate at -70 LUFS and a relative gate 10 LU
below the mean of the blocks that pass the first. A file shorter than one
block is measured as one block padded with silence. A mono file is measured
as the game plays it, on both speakers, so that mono effects and stereo
music compare directly (a mono file reads 3 dB louder than the same samples
measured as one channel).

Decoding and filtering run in sox; this module only sums. Used by
make-sounds, and by itself: loudness.py FILE... prints each file's figures.
"""

import math
import subprocess
import sys
from array import array
from dataclasses import dataclass

BLOCK_SECONDS = 0.4
HOP_SECONDS = 0.1
ABSOLUTE_GATE_LUFS = -70.0
RELATIVE_GATE_LU = -10.0
LOUDNESS_OFFSET_DB = -0.691
SILENT_DB = -200.0
FILTER_PEAK = 0.25  # the level at which sox filters, 12 dB under full scale


@dataclass
class Measure:
    """What make-sounds prints for each file."""

    seconds: float
    loudness: float  # LUFS, integrated
    peak: float  # dBFS, sample peak
    channels: int
    rate: int


def Decibels(ratio: float) -> float:
    return 20 * math.log10(ratio) if ratio > 0 else SILENT_DB


def KWeightingFilters(rate: int) -> list[tuple[float, ...]]:
    """The two biquads (b0, b1, b2, a0, a1, a2) of K-weighting at this rate,
    from the filters' analogue prototypes, so that 44.1 kHz is as exact as
    the 48 kHz coefficients the method publishes."""
    shelfHz, shelfGainDb, shelfQ = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * shelfHz / rate)
    vh = 10 ** (shelfGainDb / 20)
    vb = vh**0.4996667741545416
    a0 = 1 + k / shelfQ + k * k
    shelf = (
        (vh + vb * k / shelfQ + k * k) / a0,
        2 * (k * k - vh) / a0,
        (vh - vb * k / shelfQ + k * k) / a0,
        1.0,
        2 * (k * k - 1) / a0,
        (1 - k / shelfQ + k * k) / a0,
    )
    passHz, passQ = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * passHz / rate)
    a0 = 1 + k / passQ + k * k
    highPass = (1.0, -2.0, 1.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / passQ + k * k) / a0)
    return [shelf, highPass]


def SoxRead(path: str) -> tuple[int, int, array]:
    """Channels, rate and interleaved float samples of any file sox reads."""
    channels = int(subprocess.run(["sox", "--i", "-c", path], capture_output=True, text=True, check=True).stdout)
    rate = int(float(subprocess.run(["sox", "--i", "-r", path], capture_output=True, text=True, check=True).stdout))
    raw = subprocess.run(["sox", "-R", path, "-t", "f32", "-"], capture_output=True, check=True).stdout
    samples = array("f")
    samples.frombytes(raw)
    return channels, rate, samples


def SoxFilter(samples: array, channels: int, rate: int, effects: list[str]) -> array:
    """Runs interleaved float samples through sox effects. Sox works in fixed
    point, so the samples must stay within full scale all the way."""
    raw = ["-t", "f32", "-r", str(rate), "-c", str(channels)]
    result = subprocess.run(["sox", "-R", *raw, "-", *raw, "-", *effects],
                            input=samples.tobytes(), capture_output=True, check=True)
    if b"WARN" in result.stderr:
        raise RuntimeError(f"sox: {result.stderr.decode(errors='replace').strip()}")
    filtered = array("f")
    filtered.frombytes(result.stdout)
    return filtered


def IntegratedLoudness(samples: array, channels: int, rate: int) -> float:
    effects = []
    for biquad in KWeightingFilters(rate):
        effects += ["biquad", *(repr(c) for c in biquad)]
    # Loudness moves with gain decibel for decibel: filter at a level that
    # leaves the shelf's boost room, whatever the level of the sound, and add
    # the difference back.
    peak = max(max(samples, default=0), -min(samples, default=0))
    if peak <= 0:
        return SILENT_DB
    scale = FILTER_PEAK / peak
    weighted = SoxFilter(array("f", (v * scale for v in samples)), channels, rate, effects)
    hop = round(HOP_SECONDS * rate)
    hopsPerBlock = round(BLOCK_SECONDS / HOP_SECONDS)
    frames = len(weighted) // channels
    if frames < hop * hopsPerBlock:
        weighted.extend([0.0] * ((hop * hopsPerBlock - frames) * channels))
        frames = hop * hopsPerBlock
    # Every channel counts fully; a mono file counts twice, once per speaker.
    channelWeight = 2.0 if channels == 1 else 1.0
    hopEnergy = []
    for start in range(0, frames - hop + 1, hop):
        chunk = weighted[start * channels:(start + hop) * channels]
        hopEnergy.append(channelWeight * math.fsum(v * v for v in chunk))
    blockPower = [sum(hopEnergy[i:i + hopsPerBlock]) / (hop * hopsPerBlock)
                  for i in range(len(hopEnergy) - hopsPerBlock + 1)]

    def Loudness(power: float) -> float:
        return LOUDNESS_OFFSET_DB + 10 * math.log10(power) if power > 0 else SILENT_DB

    gated = [p for p in blockPower if Loudness(p) > ABSOLUTE_GATE_LUFS]
    if not gated:
        return SILENT_DB
    relativeGate = Loudness(sum(gated) / len(gated)) + RELATIVE_GATE_LU
    gated = [p for p in gated if Loudness(p) > relativeGate]
    return Loudness(sum(gated) / len(gated)) - Decibels(scale)


def SamplePeak(samples: array) -> float:
    if not samples:
        return SILENT_DB
    return Decibels(max(max(samples), -min(samples)))


def MeasureSamples(samples: array, channels: int, rate: int) -> Measure:
    return Measure(seconds=len(samples) / channels / rate, loudness=IntegratedLoudness(samples, channels, rate),
                   peak=SamplePeak(samples), channels=channels, rate=rate)


def MeasureFile(path: str) -> Measure:
    channels, rate, samples = SoxRead(path)
    return MeasureSamples(samples, channels, rate)


def main(paths: list[str]) -> int:
    if not paths:
        print("usage: loudness.py FILE...", file=sys.stderr)
        return 2
    for path in paths:
        m = MeasureFile(path)
        print(f"{path}: {m.seconds:6.2f} s  {m.loudness:6.1f} LUFS  peak {m.peak:5.1f} dBFS  "
              f"{'mono' if m.channels == 1 else 'stereo'} {m.rate} Hz")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

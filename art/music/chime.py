#!/usr/bin/env python3
"""Writes muzyka/dzwonek.wav, the timer chime of cooking mode: two soft bell tones
(A5 then E6) with their overtones, each dying away, 1.6 seconds, 22050 Hz mono 16-bit.
Only the standard library is needed; the output is the same on every run."""
import math
import os
import struct
import wave

RATE = 22050
LENGTH = 1.6


def bell(t, start, freq):
    if t < start:
        return 0.0
    u = t - start
    attack = min(1.0, u / 0.005)
    partials = ((1.0, 1.0, 2.2), (2.76, 0.35, 4.0), (5.4, 0.12, 7.0))
    return attack * sum(g * math.exp(-d * u) * math.sin(2 * math.pi * freq * r * u)
                        for r, g, d in partials)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "muzyka", "dzwonek.wav")
    frames = bytearray()
    n = int(RATE * LENGTH)
    for i in range(n):
        t = i / RATE
        v = 0.42 * bell(t, 0.0, 880.0) + 0.36 * bell(t, 0.28, 1318.5)
        fade = min(1.0, (n - i) / (0.05 * RATE))
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v * fade)) * 32767))
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == "__main__":
    main()

#!/bin/bash
# Composes the background music loop muzyka/snd.mp3 from scratch with sox synth
# and encodes it with lame. 16 bars of 4/4 at 80 beats a minute in F major
# (48 seconds): a soft sine pad, a round bass, a plucked melody with a quiet
# sine doubling, a little room reverb. Everything that rings past the end of
# bar 16 is folded back onto the beginning, so the loop has no seam.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=44100
BEAT=0.75            # seconds per beat (80 bpm)
BARS=16
LOOP=$(echo "$BARS * 4 * $BEAT" | bc -l)   # 48 s
TAIL=5               # seconds rendered past the loop end, folded back later
TOTAL=$(echo "$LOOP + $TAIL" | bc -l)
FMT=(-r $RATE -c 1 -e floating-point -b 32)

n=0
# note START_BEAT LENGTH_BEATS SEMITONES_FROM_A4 VOICE GAIN
# A rendered note lasts its length plus a release, and is delayed to its place.
note() {
  local start=$1 len=$2 semi=$3 voice=$4 gain=$5
  local t0 dur file
  t0=$(echo "$start * $BEAT" | bc -l)
  n=$((n + 1))
  file=$(printf '%s/%s_%04d.wav' "$work" "$voice" $n)
  case $voice in
    pad)
      dur=$(echo "$len * $BEAT + 1.6" | bc -l)
      sox -n "${FMT[@]}" "$file" synth "$dur" sine "%$semi" sine "%$(echo "$semi + 12" | bc)" \
        remix 1v0.85,2v0.15 vol "$gain" fade h 0.9 "$dur" 1.8 pad "$t0" ;;
    bass)
      dur=$(echo "$len * $BEAT + 0.8" | bc -l)
      sox -n "${FMT[@]}" "$file" synth "$dur" sine "%$semi" sine "%$(echo "$semi + 12" | bc)" \
        remix 1v0.9,2v0.1 vol "$gain" fade q 0.06 "$dur" 1.2 pad "$t0" ;;
    lead)
      dur=$(echo "$len * $BEAT + 1.4" | bc -l)
      sox -n "${FMT[@]}" "$file" synth "$dur" pluck "%$semi" \
        lowpass 2400 vol "$gain" fade q 0.005 "$dur" 1.2 pad "$t0" ;;
    soft)
      dur=$(echo "$len * $BEAT + 0.8" | bc -l)
      sox -n "${FMT[@]}" "$file" synth "$dur" sine "%$semi" \
        vol "$gain" fade h 0.12 "$dur" 0.9 pad "$t0" ;;
  esac
}

# Chords, one a bar: semitones from A4 for three pad tones and the bass root.
chords=(
  "-16 -12 -9  -28"   # F
  "-12 -9 -5   -24"   # Am
  "-11 -7 -4   -23"   # Bb
  "-16 -12 -9  -28"   # F
  "-12 -7 -4   -19"   # Dm
  "-14 -11 -7  -26"   # Gm
  "-14 -9 -4   -21"   # Csus4
  "-14 -9 -5   -21"   # C
  "-11 -7 -4   -23"   # Bb
  "-16 -12 -9  -28"   # F
  "-14 -11 -7  -26"   # Gm
  "-12 -7 -4   -19"   # Dm
  "-11 -7 -4   -23"   # Bb
  "-16 -12 -9  -24"   # F over A
  "-14 -11 -7  -26"   # Gm
  "-14 -9 -5   -21"   # C
)
for ((b = 0; b < BARS; b++)); do
  read -r p1 p2 p3 low <<< "${chords[$b]}"
  s=$((b * 4))
  for p in $p1 $p2 $p3; do note $s 4 "$p" pad 0.10; done
  note $s 2 "$low" bass 0.16
  note $((s + 2)) 2 "$((low + 7))" bass 0.09
done

# Melody: bar, beat in the bar, length in beats, semitones from A4.
melody=(
  "0 0 2 3"   "0 2 1 0"    "0 3 1 3"
  "1 0 2 7"   "1 2 1 5"    "1 3 1 3"
  "2 0 3 5"   "2 3 1 1"
  "3 0 3 0"
  "4 0 1 0"   "4 1 1 5"    "4 2 2 8"
  "5 0 2 10"  "5 2 1 8"    "5 3 1 5"
  "6 0 2 8"   "6 2 2 7"
  "7 0 1 -2"  "7 1 1 3"    "7 2 2 7"
  "8 0 2 8"   "8 2 2 5"
  "9 0 1 3"   "9 1 1 0"    "9 2 2 3"
  "10 0 2 1"  "10 2 2 5"
  "11 0 2 0"  "11 2 1 -4"  "11 3 1 0"
  "12 0 1.5 5" "12 1.5 0.5 3" "12 2 2 1"
  "13 0 1 0"  "13 1 1 3"   "13 2 2 8"
  "14 0 2 5"  "14 2 1 1"   "14 3 1 -2"
  "15 0 3 7"  "15 3 1 -2"
)
for m in "${melody[@]}"; do
  read -r bar beat len semi <<< "$m"
  start=$(echo "$bar * 4 + $beat" | bc -l)
  note "$start" "$len" "$semi" lead 0.22
  note "$start" "$len" "$((semi + 12))" soft 0.025
done

# Mix each voice, then the voices, on a silent bed of the full length.
sox -n "${FMT[@]}" "$work/bed.wav" trim 0 "$TOTAL"
for voice in pad bass lead soft; do
  sox -m -v 1 "$work/bed.wav" $(for f in "$work"/${voice}_*.wav; do echo -v 1 "$f"; done) \
    "$work/voice_$voice.wav" trim 0 "$TOTAL"
done
sox -m -v 1 "$work/voice_pad.wav" -v 1 "$work/voice_bass.wav" -v 1 "$work/voice_lead.wav" -v 1 "$work/voice_soft.wav" \
  "$work/dry.wav"
sox "$work/dry.wav" "$work/wet.wav" reverb 35 50 70 100 12

# Fold everything after the loop end back onto the beginning: a seamless loop.
sox "$work/wet.wav" "$work/head.wav" trim 0 "$LOOP"
sox "$work/wet.wav" "$work/tail.wav" trim "$LOOP"
sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "$LOOP"

# Quiet level: loudness brought to about -18 dBFS RMS, peaks kept well below 0.
rms=$(sox "$work/loop.wav" -n stats 2>&1 | awk '/RMS lev dB/ {print $4}')
gain=$(echo "-18 - ($rms)" | bc -l)
sox "$work/loop.wav" -r $RATE -c 1 -b 16 "$work/final.wav" gain "$gain" dither
sox "$work/final.wav" -n stats 2>&1 | grep -E 'Pk lev dB|RMS lev dB|Length'

mkdir -p "$root/muzyka"
lame --quiet -b 112 -m m --noreplaygain "$work/final.wav" "$root/muzyka/snd.mp3"
soxi "$root/muzyka/snd.mp3" | grep -E 'Duration|Sample Rate|Channels|Bit Rate'
ls -l "$root/muzyka/snd.mp3"

#!/usr/bin/env bash
# Bakes one .recipe or .abc tune (see content/audio/README.md).
# Prints a line with the clip's length in seconds, then the clip as Ogg Vorbis.
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1

readonly RATE=48000
readonly FONT=/usr/share/sounds/sf2/FluidR3_GM.sf2
# In dB. What drones on lies under what answers a touch, and music under both.
readonly EFFECT_LOUDNESS=-19 LOOP_LOUDNESS=-24 MUSIC_LOUDNESS=-25
# Leaves room for the encoder's overshoot and for several clips at once.
readonly PEAK=-4
# A loop is cut once its filters have settled, and its end is blended into its start. In seconds.
readonly RUN_UP=0.5 BLEND=0.06

fail() {
    echo "$*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# -R seeds the noise and the Ogg serial number, so the same recipe gives the same bytes.
sox() { command sox -R -D -V2 "$@"; }

# measure LINE FILE [EFFECT...] prints one figure of sox's statistics, taken over 0.2 s windows.
measure() {
    sox "$2" -n "${@:3}" stats -w 0.2 2>&1 | awk -v line="$1" 'index($0, line) == 1 { print $4 }'
}

# ---- Instruments

# perform TUNE.abc OUT.wav
perform() {
    local complaints
    complaints=$(abc2midi "$1" -o "$work/tune.mid" 2>&1 | grep -E 'Error|Warning' || true)
    [[ -z $complaints ]] || fail "$complaints"
    fluidsynth -qni -C0 -r $RATE -g 0.3 -O s32 -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.45 -o synth.reverb.level=0.6 -F "$2" $FONT "$work/tune.mid"
}

# ---- The verbs of a recipe

layers=()
finishing=()
loop_seconds=
softer_by=0

# add GAIN INPUT EFFECT... makes a layer whose peak is GAIN dB below the loudest possible one.
add() {
    local file=$work/layer${#layers[@]}.wav
    sox -r $RATE "$2" -c 1 -b 32 "$file" "${@:3}" gain -n $(($1 - 20))
    layers+=(-v 1 "$file")
}

layer() { add "$1" -n synth "${@:2}"; }

loop() { loop_seconds=$1; }

drone() { layer "$1" "$(calc "$RUN_UP + $loop_seconds + $BLEND")" "${@:2}"; }

every() {
    layer "${@:2}" pad 0 "$(calc "$1 - $3")" repeat "$(awk "BEGIN { print int(($loop_seconds + 1) / $1) }")"
}

notes() {
    printf 'X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%%%MIDI program %d\n%s\n' "$2" "$3" >"$work/notes.abc"
    perform "$work/notes.abc" "$work/notes.wav"
    add "$1" "$work/notes.wav" remix - "${@:4}"
}

say() {
    flite -voice slt --setf int_f0_target_mean=225 --setf int_f0_target_stddev=42 \
        --setf duration_stretch=1.15 -t "$1" -o "$work/words.wav"
    sox "$work/words.wav" -b 32 "$work/speech.wav" gain -6 speed 1.06 rate $RATE
    add 0 "$work/speech.wav" highpass 140 equalizer 3000 1o 4 silence 1 0.005 0.3% pad 0.02 0.3 reverb 18
}

scatter() {
    awk -f "$(dirname "$0")/sound_grains.awk" -v rate=$RATE -v kind="$1" -v count="$3" -v seconds="$4" \
        -v low="$5" -v high="$6" >"$work/grains.dat"
    add "$2" "$work/grains.dat"
}

finish() { finishing=("$@"); }

softer() { softer_by=$1; }

# ---- Baking

bake_recipe() {
    # shellcheck source=/dev/null
    source "$source"
    ((${#layers[@]})) || fail "it has no layer"
    sox -m "${layers[@]}" -v 0 "${layers[2]}" "$work/mix.wav" highpass 40 "${finishing[@]}" gain -n -6

    if [[ $loop_seconds ]]; then
        sox "$work/mix.wav" "$work/body.wav" trim $RUN_UP "$loop_seconds" fade t $BLEND
        sox "$work/mix.wav" "$work/end.wav" trim "$(calc "$RUN_UP + $loop_seconds")" $BLEND fade t 0 0 $BLEND
        sox -m "$work/body.wav" "$work/end.wav" "$work/clip.wav"
        encode $((LOOP_LOUDNESS - softer_by)) 4
    else
        sox "$work/mix.wav" "$work/clip.wav" reverse silence 1 1s -50d fade t 0.02 reverse fade t 0.001
        encode $((EFFECT_LOUDNESS - softer_by)) 3
    fi
}

# What still rings after the last bar is laid over the first, as it would be on a repeat.
bake_tune() {
    local beats tempo seconds
    tempo=$(sed -n 's|^Q: *1/4=||p' "$source")
    [[ $tempo ]] || fail "it needs a tempo, such as Q:1/4=100"
    perform "$source" "$work/tune.wav"
    beats=$(mftext "$work/tune.mid" | awk -F'[= ]' '/Note off/ && $2 > last { last = $2 } END { print last / 480 }')
    # A last bar may end in a rest, so the length is rounded up to whole bars of four beats.
    seconds=$(calc "int(($beats + 3.9) / 4) * 4 * 60 / $tempo")
    sox "$work/tune.wav" "$work/body.wav" trim 0 "$seconds"
    sox "$work/tune.wav" "$work/end.wav" trim "$seconds" fade t 0 0 0.5
    sox -m "$work/body.wav" "$work/end.wav" "$work/clip.wav"
    encode $MUSIC_LOUDNESS 1
}

# encode LOUDNESS QUALITY. Loudness is that of the loudest moment, as a small speaker gives it.
encode() {
    local loudness peak gain
    peak=$(measure 'Pk lev dB' "$work/clip.wav")
    # The statistics skip their first second, hence the silence in front.
    loudness=$(measure 'RMS Pk dB' "$work/clip.wav" highpass -1 200 pad 1.1)
    [[ $peak == -[0-9]* ]] || fail "it is silent or too loud"
    gain=$(calc "($1 - ($loudness) < $PEAK - ($peak) ? $1 - ($loudness) : $PEAK - ($peak))")
    sox "$work/clip.wav" -C "$2" --comment '' "$work/clip.ogg" gain "$gain"
    [[ $(measure 'Pk lev dB' "$work/clip.ogg") == -[1-9]* ]] || fail "it clips once encoded"
}

source=$1
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
if [[ $source == *.abc ]]; then bake_tune; else bake_recipe; fi >&2
soxi -D "$work/clip.ogg"
cat "$work/clip.ogg"

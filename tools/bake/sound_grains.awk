# Prints `count` bubbles or pebbles (`kind`), spread over `seconds` with pitches from `low` to `high` Hz,
# as sox's .dat text.

# Our own generator, since each awk has a different rand().
function random() {
    seed = seed * 16807 % 2147483647
    return seed / 2147483647
}

# A tone that rises as it dies away.
function bubble(start, hertz, level,    i, u, phase) {
    for (i = 0; i < GRAIN; i++) {
        u = i / GRAIN
        phase += TURN * hertz * (1 + 0.7 * u) / rate
        mix[start + i] += level * sin(phase) * (u < 0.07 ? u / 0.07 : 1) * (1 - u) ^ 2
    }
}

# A burst of noise through a ringing filter.
function pebble(start, hertz, level,    i, angle, ring, now, last, before) {
    angle = TURN * hertz / rate
    ring = exp(-angle / 10)
    for (i = 0; i < GRAIN; i++) {
        now = (random() - 0.5) * exp(-8 * i / GRAIN) + 2 * ring * cos(angle) * last - ring ^ 2 * before
        before = last
        last = now
        mix[start + i] += level * now * angle ^ 1.5
    }
}

BEGIN {
    TURN = 2 * atan2(0, -1)
    GRAIN = int(0.06 * rate)
    seed = 1000 * count + low
    for (n = 0; n < count; n++) {
        start = int(seconds * rate * (n + random()) / count)
        hertz = low + (high - low) * random()
        level = 0.04 + 0.06 * random()
        if (kind == "bubble") bubble(start, hertz, level)
        else if (kind == "pebble") pebble(start, hertz, level)
        else exit 1
    }
    print "; Sample Rate " rate
    for (n = 0; n < start + GRAIN; n++) print 0, mix[n] + 0
}

/*
 * Computes the samples of motifs and melody notes from formulas and constant tables. renderMotif()
 * adds up renderTone() results at their onsets, and each tone is oscillator() times toneGain().
 * The melody has its own linear envelope and a plain sine. Sums are not clipped here; the mixer
 * does that.
 */
#include "synth.h"
#include <cmath>
#include <numbers>

namespace kelvara::sound {

Wave waveForPack(const QString &pack)
{
    if (pack == QLatin1String("square"))
        return Wave::Square;
    if (pack == QLatin1String("triangle"))
        return Wave::Triangle;
    if (pack == QLatin1String("sawtooth"))
        return Wave::Sawtooth;
    return Wave::Sine;
}

const QHash<QString, Motif> &motifs()
{
    // Each note is frequency, duration, volume and onset; the second list is the vibration. The
    // table is built once, so the returned reference stays valid.
    static const QHash<QString, Motif> table = {
        {QStringLiteral("fbCorrect"), {{{880, 80, 0.08, 0}}, {20}}},
        {QStringLiteral("fbComplete"),
         {{{523, 100, 0.1, 0}, {659, 100, 0.1, 100}, {784, 200, 0.1, 200}}, {0, 50, 30, 50, 30, 100}}},
        {QStringLiteral("fbAchievement"),
         {{{523, 80, 0.12, 0}, {659, 80, 0.12, 80}, {784, 80, 0.12, 160}, {1047, 200, 0.12, 240}},
          {0, 40, 20, 40, 20, 40, 20, 100}}},
        {QStringLiteral("sndTap"), {{{660, 45, 0.05, 0}}, {}}},
        {QStringLiteral("sndCorrect"), {{{880, 85, 0.09, 0}}, {}}},
        {QStringLiteral("sndWrong"), {{{220, 180, 0.11, 0}}, {}}},
        {QStringLiteral("sndWin"),
         {{{523, 110, 0.1, 0}, {659, 110, 0.1, 100}, {784, 180, 0.1, 200}, {1047, 220, 0.1, 300}}, {}}},
        {QStringLiteral("sndToken"), {{{1175, 70, 0.09, 0}, {1568, 120, 0.08, 60}}, {}}},
        {QStringLiteral("sndFlip"), {{{470, 55, 0.05, 0}}, {}}},
        {QStringLiteral("sndPlace"), {{{523, 45, 0.06, 0}}, {}}},
        {QStringLiteral("sndLevelUp"),
         {{{523, 90, 0.1, 0}, {659, 90, 0.1, 90}, {784, 100, 0.1, 180}, {1047, 130, 0.11, 280}, {1319, 280, 0.11, 410}},
          {}}},
        {QStringLiteral("sndStreak"), {{{880, 70, 0.09, 0}, {1175, 150, 0.09, 70}}, {}}},
        {QStringLiteral("sndTimerTick"), {{{1000, 45, 0.045, 0}}, {}}},
        {QStringLiteral("sndTimerEnd"), {{{523, 130, 0.09, 0}, {392, 230, 0.09, 130}}, {}}},
    };
    return table;
}

Motif comboMotif(int n)
{
    n = std::clamp(n, 0, 8);
    const double f = 520 + 55 * n;
    // For n = 3 the notes are 685 Hz and 1027.5 rounded up to 1028 Hz, the second entering 50 ms
    // after the first and overlapping it.
    return Motif{{{f, 90, 0.08, 0}, {std::floor(1.5 * f + 0.5), 90, 0.07, 50}}, {}};
}

double oscillator(Wave wave, double phase)
{
    // Keeps the fraction, so a running count of cycles can be passed: 2.25 becomes 0.25 and -0.25
    // becomes 0.75.
    phase -= std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * std::numbers::pi * phase);
    case Wave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle:
        // Starts at 0 rising, like a sine.
        return phase < 0.25 ? 4 * phase : (phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4);
    case Wave::Sawtooth:
        // Starts at 0, nears 1 at half a period, jumps to -1 and climbs back.
        return phase < 0.5 ? 2 * phase : 2 * phase - 2;
    }
    return 0;
}

// A 45 ms note is held to 0.05 s. The bound keeps the length above the 12 ms attack that
// toneGain() subtracts from it.
double toneLength(const Note &note) { return std::max(0.05, note.durationMs / 1000.0); }
// The lower bound keeps toneGain() from dividing by zero for a note of volume 0.
double tonePeak(const Note &note) { return std::max(0.0001, note.volume * kMaster); }

double toneGain(double t, const Note &note)
{
    constexpr double floor = 0.0001;
    constexpr double attack = 0.012;
    const double L = toneLength(note);
    const double P = tonePeak(note);
    if (t < 0 || t >= L + 0.05)
        return 0;
    // Half way through the attack the gain is the geometric mean of its ends: a peak of 0.072
    // gives about 0.0027 at 6 ms.
    if (t < attack)
        return floor * std::pow(P / floor, t / attack);
    if (t < L)
        return P * std::pow(floor / P, (t - attack) / (L - attack));
    return floor;
}

QVector<float> renderTone(const Note &note, Wave wave, int sampleRate)
{
    // A 45 ms note at 48000 Hz takes 0.1 s, or 4800 frames.
    const int frames = int(std::ceil((toneLength(note) + 0.05) * sampleRate));
    QVector<float> out(frames);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        out[i] = float(toneGain(t, note) * oscillator(wave, note.frequency * t));
    }
    return out;
}

QVector<float> renderMotif(const Motif &motif, Wave wave, int sampleRate)
{
    QVector<float> out;
    for (const Note &n : motif.notes) {
        const QVector<float> tone = renderTone(n, wave, sampleRate);
        const int start = int(std::llround(double(n.onsetMs) * sampleRate / 1000.0));
        // Grown space is zero, so overlapping tones simply add up. fbComplete ends at 200 + 200 +
        // 50 = 450 ms.
        if (out.size() < start + tone.size())
            out.resize(start + tone.size());
        for (int i = 0; i < tone.size(); ++i)
            out[start + i] += tone[i];
    }
    return out;
}

double melodyFrequency(qint64 index)
{
    static const double notes[] = {261.63, 329.63, 392, 523.25, 392, 329.63};
    // The remainder keeps the sign of the index, so 6 is added before the second one: -1 gives 5
    // and 7 gives 1.
    return notes[((index % 6) + 6) % 6];
}

double melodyGain(double t)
{
    constexpr double floor = 0.0001, peak = 0.03;
    if (t < 0 || t >= 1.8)
        return 0;
    // At 0.2 s the gain is half way up, 0.01505; it passes the same value at 1.05 s on the way
    // down.
    if (t < 0.4)
        return floor + (peak - floor) * (t / 0.4);
    if (t < 1.7)
        return peak + (floor - peak) * ((t - 0.4) / 1.3);
    return floor;
}

QVector<float> renderMelodyNote(qint64 index, int sampleRate)
{
    // At 48000 Hz this is 86400 frames. Notes come every 1.6 s, so the last 0.2 s sounds under the
    // start of the next.
    const int frames = int(std::ceil(1.8 * sampleRate));
    const double f = melodyFrequency(index);
    QVector<float> out(frames);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        out[i] = float(melodyGain(t) * std::sin(2 * std::numbers::pi * f * t));
    }
    return out;
}

} // namespace kelvara::sound

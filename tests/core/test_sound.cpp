// The sounds as numbers: the rendered PCM of the motifs and the melody, and
// the service's settings gating what reaches the mixer.
#include "core/sound/soundservice.h"
#include "support/failingstore.h"
#include "support/tempstore.h"
#include "support/virtualtime.h"
#include <cmath>
#include <numbers>

using namespace kelvara;
using namespace kelvara::sound;
using namespace kelvara::test;

namespace {
constexpr int R = kSampleRate;
int at(double ms) { return int(std::lround(ms * R / 1000.0)); }

double peak(const QVector<float> &s, double fromMs, double toMs)
{
    double m = 0;
    for (int i = std::max(0, at(fromMs)); i < std::min<int>(s.size(), at(toMs)); ++i)
        m = std::max(m, double(std::abs(s[i])));
    return m;
}

// Strength of one frequency in a window (Goertzel), normalised by length.
double power(const QVector<float> &s, double fromMs, double toMs, double f)
{
    const int a = std::max(0, at(fromMs)), b = std::min<int>(s.size(), at(toMs));
    const double w = 2 * std::numbers::pi * f / R;
    double re = 0, im = 0;
    for (int i = a; i < b; ++i) {
        re += s[i] * std::cos(w * i);
        im += s[i] * std::sin(w * i);
    }
    return std::sqrt(re * re + im * im) / std::max(1, b - a);
}

// Frequency from rising zero crossings in a window.
double frequency(const QVector<float> &s, double fromMs, double toMs)
{
    int first = -1, last = -1, count = 0;
    for (int i = at(fromMs) + 1; i < at(toMs); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (first < 0)
                first = i;
            last = i;
            ++count;
        }
    return count > 1 ? double(count - 1) * R / double(last - first) : 0;
}

struct MixerOut : AudioOut {
    Mixer mix{R};
    bool present = true;
    Mixer *mixer() override { return present ? &mix : nullptr; }
    QVector<float> pull(double ms)
    {
        QVector<float> out(at(ms));
        mix.mix(out.data(), out.size());
        return out;
    }
};

struct CountingVibrator : Vibrator {
    QList<QList<int>> patterns;
    void vibrate(const QList<int> &p) override { patterns.append(p); }
};
} // namespace

TEST(Synth, CorrectAnswerToneRisesPeaksDecaysAndEnds)
{
    const QVector<float> s = renderMotif(motifs().value("sndCorrect"), Wave::Sine);
    EXPECT_EQ(s.size(), at(135)); // 85 ms plus the 50 ms until the stop
    EXPECT_NEAR(frequency(s, 15, 70), 880, 4);
    EXPECT_LT(peak(s, 0, 1), 0.0005);                    // starts from 0.0001
    EXPECT_NEAR(peak(s, 10, 14), 0.09 * kMaster, 0.004); // peak at 12 ms
    EXPECT_GT(peak(s, 10, 14), peak(s, 40, 45));
    EXPECT_LT(peak(s, 86, 135), 0.000101); // after its end: silent
    EXPECT_NEAR(toneGain(0.012, {880, 85, 0.09}), 0.072, 1e-9);
    EXPECT_NEAR(toneGain(0.085, {880, 85, 0.09}), 0.0001, 1e-9);
    EXPECT_EQ(toneGain(0.135, {880, 85, 0.09}), 0);
}

TEST(Synth, WinMotifPlaysItsFourNotesAtTheirOnsets)
{
    const QVector<float> s = renderMotif(motifs().value("sndWin"), Wave::Sine);
    struct N {
        double onset, f;
    };
    for (const N n : {N{0, 523}, N{100, 659}, N{200, 784}, N{300, 1047}}) {
        SCOPED_TRACE(n.f);
        const double own = power(s, n.onset + 14, n.onset + 60, n.f);
        for (double other : {523.0, 659.0, 784.0, 1047.0})
            if (other != n.f)
                EXPECT_GT(own, 3 * power(s, n.onset + 14, n.onset + 60, other));
        // Nothing of the note before its onset.
        EXPECT_LT(power(s, n.onset - 40, n.onset - 2, n.f), own / 10);
    }
    EXPECT_EQ(s.size(), at(300 + 220 + 50));
}

TEST(Synth, ShortTonesLastFiftyMilliseconds)
{
    const Note tick{1000, 30, 0.1};
    EXPECT_DOUBLE_EQ(toneLength(tick), 0.05);
    const QVector<float> s = renderTone(tick, Wave::Sine);
    EXPECT_EQ(s.size(), at(100));
    EXPECT_GT(peak(s, 30, 45), 0.001); // still sounding after 30 ms
    EXPECT_DOUBLE_EQ(tonePeak({100, 10, 0}), 0.0001);
}

TEST(Synth, SoundPacksChangeTheWaveform)
{
    const Motif &tap = motifs().value("sndTap");
    const QVector<float> sine = renderMotif(tap, waveForPack(""));
    const QVector<float> square = renderMotif(tap, waveForPack("square"));
    const QVector<float> saw = renderMotif(tap, waveForPack("sawtooth"));
    ASSERT_EQ(sine.size(), square.size());
    // A square wave sits at ± the envelope: its samples are near the
    // envelope's height where a sine passes through every value.
    const int i = at(20);
    const double env = toneGain(20 / 1000.0, tap.notes[0]);
    EXPECT_NEAR(std::abs(square[i]), env, 1e-6);
    EXPECT_NE(sine, square);
    EXPECT_NE(square, saw);
    EXPECT_NEAR(frequency(square, 15, 45), 660, 8);
    EXPECT_EQ(waveForPack("unknown"), Wave::Sine);
    EXPECT_NEAR(oscillator(Wave::Triangle, 0.25), 1, 1e-12);
}

TEST(Synth, ComboPitchFollowsTheCountClamped)
{
    const Motif three = comboMotif(3);
    EXPECT_EQ(three.notes[0].frequency, 685);
    EXPECT_EQ(three.notes[1].frequency, 1028);
    EXPECT_EQ(three.notes[1].onsetMs, 50);
    EXPECT_EQ(comboMotif(12).notes[0].frequency, 960);
    EXPECT_EQ(comboMotif(12).notes[1].frequency, 1440);
    EXPECT_EQ(comboMotif(-4).notes[0].frequency, 520);
}

TEST(Synth, MelodyNotesHaveTheirLinearEnvelopeAndCycle)
{
    EXPECT_NEAR(melodyGain(0.4), 0.03, 1e-9);
    EXPECT_NEAR(melodyGain(0.2), (0.0001 + 0.03) / 2, 1e-9);
    EXPECT_NEAR(melodyGain(1.7), 0.0001, 1e-9);
    EXPECT_EQ(melodyGain(1.8), 0);
    EXPECT_DOUBLE_EQ(melodyFrequency(0), 261.63);
    EXPECT_DOUBLE_EQ(melodyFrequency(3), 523.25);
    EXPECT_DOUBLE_EQ(melodyFrequency(7), 329.63);
    const QVector<float> n = renderMelodyNote(2);
    EXPECT_NEAR(frequency(n, 300, 900), 392, 2);
    EXPECT_NEAR(peak(n, 395, 405), 0.03, 0.001);
}

TEST(SoundService, DefaultsAndStoredSettings)
{
    TempStore temp;
    MixerOut out;
    VirtualTime time;
    CountingVibrator vib;
    {
        SoundService s(temp.store.get(), &out, &time, &vib);
        EXPECT_TRUE(s.soundEnabled());
        EXPECT_TRUE(s.hapticEnabled());
        EXPECT_FALSE(s.musicEnabled());
        EXPECT_TRUE(s.soundPack().isEmpty());
        s.play("fbComplete");
        EXPECT_EQ(out.mix.activeVoices(), 1);
        ASSERT_EQ(vib.patterns.size(), 1);
        EXPECT_EQ(vib.patterns[0], QList<int>({0, 50, 30, 50, 30, 100}));
        s.setSoundEnabled(false);
        s.setSoundPack("square");
    }
    EXPECT_EQ(temp.store->get(kSoundKey).value, QStringLiteral("false"));
    // A stored "false" silences every motif; vibration keeps its own setting.
    out.pull(2000);
    SoundService again(temp.store.get(), &out, &time, &vib);
    EXPECT_FALSE(again.soundEnabled());
    EXPECT_EQ(again.soundPack(), QStringLiteral("square"));
    again.play("sndWin");
    again.play("fbCorrect");
    EXPECT_EQ(out.mix.activeVoices(), 0);
    EXPECT_EQ(vib.patterns.size(), 2);
    // Any stored text but "true" reads as off once the key exists.
    ASSERT_TRUE(temp.store->set(kHapticKey, "yes").ok);
    EXPECT_FALSE(SoundService(temp.store.get(), &out, &time).hapticEnabled());
}

TEST(SoundService, WhatReachesTheOutputFollowsThePack)
{
    TempStore temp;
    MixerOut out;
    VirtualTime time;
    SoundService s(temp.store.get(), &out, &time);
    s.setSoundPack("square");
    s.play("sndTap");
    const QVector<float> pulled = out.pull(100);
    EXPECT_EQ(pulled.mid(0, at(95)), renderMotif(motifs().value("sndTap"), Wave::Square).mid(0, at(95)));
    s.play("noSuchMotif");
    EXPECT_EQ(out.mix.activeVoices(), 0);
    // No output at all: every call is silent and nothing fails.
    out.present = false;
    s.play("sndWin");
    s.setMusicEnabled(true);
    EXPECT_FALSE(s.musicRunning());
}

TEST(SoundService, MelodyStartsStopsFadesAndKeepsItsCounter)
{
    TempStore temp;
    MixerOut out;
    VirtualTime time;
    SoundService s(temp.store.get(), &out, &time);
    s.setSoundPack("square"); // the melody stays sine
    s.startMusic();
    EXPECT_FALSE(s.musicRunning()); // music is off
    s.setMusicEnabled(true);        // turning it on starts it at once
    EXPECT_TRUE(s.musicRunning());
    EXPECT_EQ(s.melodyNotesPlayed(), 1);
    const QVector<float> first = out.pull(400);
    EXPECT_EQ(first, renderMelodyNote(0).mid(0, first.size()));
    time.advance(1600);
    EXPECT_EQ(s.melodyNotesPlayed(), 2);
    s.startMusic(); // already running: nothing
    EXPECT_EQ(s.melodyNotesPlayed(), 2);
    s.stopMusic();
    time.advance(5000);
    EXPECT_EQ(s.melodyNotesPlayed(), 2);
    // The fade: half a second later the melody is near silent, and after
    // 0.7 s it is gone.
    const QVector<float> fade = out.pull(800);
    EXPECT_LT(peak(fade, 520, 690), 0.00001);
    EXPECT_EQ(out.mix.activeVoices(), 0);
    s.startMusic();
    EXPECT_EQ(s.melodyNotesPlayed(), 3); // the counter goes on
    s.setMusicEnabled(false);
    EXPECT_FALSE(s.musicRunning());
}

TEST(SoundService, ReadFailureKeepsTheDefaults)
{
    TempStore temp;
    ASSERT_TRUE(temp.store->set(kSoundKey, "false").ok);
    FailingStore failing(temp.store.get());
    failing.failing = {"multiGet", "set"};
    MixerOut out;
    SoundService s(&failing, &out, nullptr);
    EXPECT_TRUE(s.soundEnabled());
    s.setSoundEnabled(false); // storage failure ignored, the setting holds
    EXPECT_FALSE(s.soundEnabled());
}

#pragma once
// Sound synthesis: every feedback motif and the home melody rendered to PCM
// by our own code. Tones have a fast exponential attack and an exponential
// decay; all numbers are the design of the sounds.
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

namespace kelvara::sound {

enum class Wave { Sine, Square, Triangle, Sawtooth };

// The waveform of a sound pack ("square", "triangle", "sawtooth"); the empty
// text and anything else give sine.
Wave waveForPack(const QString &pack);

// A master factor that scales every tone's volume.
inline constexpr double kMaster = 0.8;
inline constexpr int kSampleRate = 48000;

struct Note {
    double frequency; // Hz
    int durationMs;
    double volume; // 0..1 before the master factor
    int onsetMs = 0;
};

struct Motif {
    QList<Note> notes;
    QList<int> vibration; // ms, alternating pause and vibration
};

// The motifs by call name (fbCorrect, fbComplete, fbAchievement, sndTap,
// sndCorrect, sndWrong, sndWin, sndToken, sndFlip, sndPlace, sndLevelUp,
// sndStreak, sndTimerTick, sndTimerEnd).
const QHash<QString, Motif> &motifs();
// sndCombo with a count n (clamped to 0..8).
Motif comboMotif(int n);

// One period of a waveform at phase in [0, 1).
double oscillator(Wave wave, double phase);

// The gain of a tone at t seconds after its start: from 0.0001 it rises
// exponentially to the peak at 12 ms and falls exponentially to 0.0001 at
// its length L = max(0.05 s, duration); it stays there until the
// oscillator stops at L + 0.05 s, and is 0 afterwards.
double toneGain(double t, const Note &note);
double toneLength(const Note &note); // L in seconds
double tonePeak(const Note &note);   // max(0.0001, volume * 0.8)

// One tone as mono samples from its start to the oscillator's stop.
QVector<float> renderTone(const Note &note, Wave wave, int sampleRate = kSampleRate);
// A motif: its notes mixed at their onsets.
QVector<float> renderMotif(const Motif &motif, Wave wave, int sampleRate = kSampleRate);

// The home melody: a sine note every 1600 ms cycling C4 E4 G4 C5 G4 E4;
// each note's gain rises linearly from 0.0001 to 0.03 at 0.4 s, falls
// linearly to 0.0001 at 1.7 s and stops at 1.8 s.
inline constexpr int kMelodyIntervalMs = 1600;
double melodyFrequency(qint64 index);
double melodyGain(double t);
QVector<float> renderMelodyNote(qint64 index, int sampleRate = kSampleRate);

} // namespace kelvara::sound

#pragma once
// Spoken letters, synthesised in the program with eSpeak NG and played
// through the program's own sound output: no system speech service and no
// audio files. A letter is spoken in the interface language's voice when
// the letter belongs to that language's alphabet, else in English.
#include "mixer.h"
#include <QHash>
#include <QMutex>
#include <QString>
#include <QVector>

namespace kelvara::sound {

class AudioOut;

// What a game asks for: a letter said aloud now, cutting any letter still
// being said. Never fails: without a voice or an output nothing is heard.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void speak(const QString &letter, const QString &language) = 0;
};

// The eSpeak NG voice that says `letter` for an interface language.
QString voiceFor(const QString &letter, const QString &language);

// The spoken rate and loudness of a letter: 1.2 times the voice's normal
// rate, at 0.6 of full scale.
constexpr double kSpeechRate = 1.2;
constexpr double kSpeechVolume = 0.6;

// eSpeak NG in synchronous mode: text to PCM, in-process. One process-wide
// engine, used under a lock from any thread.
class EspeakVoice {
public:
    static EspeakVoice &instance();
    bool available();
    // Mono samples in [-1, 1] at `rate` Hz, scaled by `volume`; empty when
    // the voice or the engine is missing.
    QVector<float> say(const QString &text, const QString &voice, double speed, double volume, int rate);

private:
    EspeakVoice() = default;
    bool init();
    QMutex m_mutex;
    int m_engineRate = 0;
    bool m_tried = false;
};

// Linear resampling of mono samples.
QVector<float> resample(const QVector<float> &in, int from, int to);

// The program's speaker: letters from eSpeak NG, each made once per voice
// and kept, played in the mixer's speech group.
class MixerSpeaker final : public Speaker {
public:
    explicit MixerSpeaker(AudioOut *out) : m_out(out) {}
    void speak(const QString &letter, const QString &language) override;
    // The samples that speak() plays for a letter at the mixer's rate.
    QVector<float> samplesFor(const QString &letter, const QString &language, int rate);

private:
    AudioOut *m_out;
    QMutex m_mutex;
    QHash<QString, QVector<float>> m_cache;
};

} // namespace kelvara::sound

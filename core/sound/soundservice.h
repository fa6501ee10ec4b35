#pragma once
// The sound service: the four stored settings, one call per feedback motif
// and the home melody. Callers never check the settings themselves.
//
// Vibration: desktops have no vibrator. The motifs that vibrate on other
// platforms (fbCorrect, fbComplete, fbAchievement) ask the Vibrator, whose
// desktop form does nothing; the calls and their setting still exist.
#include "../kvstore.h"
#include "../seams.h"
#include "mixer.h"
#include "synth.h"

namespace kelvara::sound {

inline const QString kSoundKey = QStringLiteral("kelvara_sound_enabled");
inline const QString kHapticKey = QStringLiteral("kelvara_haptic_enabled");
inline const QString kMusicKey = QStringLiteral("kelvara_music_on");
inline const QString kPackKey = QStringLiteral("kelvara_sound_pack");

// Where the service sends its samples: a mixer when an output exists.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    // The mixer of the output, created on first need; null when the
    // platform has no audio output (then every call is silent).
    virtual Mixer *mixer() = 0;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void vibrate(const QList<int> &pattern) = 0;
};

class NoVibrator final : public Vibrator {
public:
    void vibrate(const QList<int> &) override {}
};

class SoundService {
public:
    SoundService(KeyValueStore *store, AudioOut *out, TimerHost *timers, Vibrator *vibrator = nullptr);

    // Reads the four settings once (later calls do nothing).
    void load();
    // Reads them again (after a restore wrote other ones); the melody
    // stops when music is now off.
    void reload();
    bool soundEnabled();
    void setSoundEnabled(bool on);
    bool hapticEnabled();
    void setHapticEnabled(bool on);
    bool musicEnabled();
    // Also starts or stops the melody at once.
    void setMusicEnabled(bool on);
    QString soundPack();
    void setSoundPack(const QString &pack);

    // Plays a motif by call name (sndTap, sndWin, fbComplete, ...).
    void play(const QString &name);
    void combo(int n);

    void startMusic();
    void stopMusic();
    bool musicRunning() const { return m_musicTimer >= 0; }
    qint64 melodyNotesPlayed() const { return m_noteCounter; }

private:
    void playMotif(const Motif &motif, const QString &cacheKey);
    void playMelodyNote();
    void store(const QString &key, const QString &value);
    void setFlag(bool &field, const QString &key, bool on);

    KeyValueStore *m_store;
    AudioOut *m_out;
    TimerHost *m_timers;
    Vibrator *m_vibrator;
    NoVibrator m_noVibrator;
    bool m_loaded = false;
    bool m_sound = true;
    bool m_haptic = true;
    bool m_music = false;
    QString m_pack;
    int m_musicTimer = -1;
    qint64 m_noteCounter = 0;
    QHash<QString, QVector<float>> m_rendered;
};

} // namespace kelvara::sound

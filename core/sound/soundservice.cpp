/*
 * Turns motif names, combo counts and a repeating melody into samples for the mixer, subject to
 * stored settings. Getters, setters and playMotif() call load() first, and setters then write
 * through to the store. Motifs are rendered once and cached, while a timer has melody notes
 * rendered afresh into the music group. Without a store, output or timer host, the part that needs
 * it does nothing.
 */
#include "soundservice.h"

namespace kelvara::sound {

SoundService::SoundService(KeyValueStore *store, AudioOut *out, TimerHost *timers, Vibrator *vibrator)
    : m_store(store), m_out(out), m_timers(timers), m_vibrator(vibrator ? vibrator : &m_noVibrator)
{
}

void SoundService::load()
{
    if (m_loaded)
        return;
    // Set before the read, so a failed read is not repeated on later calls; reload() clears it.
    m_loaded = true;
    if (!m_store)
        return;
    // Defaults stay when the read fails: sound and vibration on, music off,
    // no pack.
    const KvValues v = m_store->multiGet({kSoundKey, kHapticKey, kMusicKey, kPackKey});
    if (!v.ok || v.pairs.size() != 4)
        return;
    auto value = [&](int i) { return v.pairs[i].second; };
    // With nothing stored, sound and vibration count as on and music as off. Stored text other
    // than "true" means off for all three.
    m_sound = !value(0) || *value(0) == QLatin1String("true");
    m_haptic = !value(1) || *value(1) == QLatin1String("true");
    m_music = value(2) && *value(2) == QLatin1String("true");
    m_pack = value(3).value_or(QString());
}

// The fields go back to their defaults first because load() leaves them alone when the read fails.
// A melody may be stopped here but is not started.
void SoundService::reload()
{
    m_loaded = false;
    m_sound = true;
    m_haptic = true;
    m_music = false;
    m_pack.clear();
    load();
    if (!m_music)
        stopMusic();
}

void SoundService::store(const QString &key, const QString &value)
{
    if (m_store)
        m_store->set(key, value); // failures are ignored: the setting holds for this run
}

bool SoundService::soundEnabled()
{
    load();
    return m_sound;
}

void SoundService::setFlag(bool &field, const QString &key, bool on)
{
    // Without this, a first load() coming later would overwrite the new value with the stored one.
    load();
    field = on;
    store(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

void SoundService::setSoundEnabled(bool on) { setFlag(m_sound, kSoundKey, on); }

bool SoundService::hapticEnabled()
{
    load();
    return m_haptic;
}

void SoundService::setHapticEnabled(bool on) { setFlag(m_haptic, kHapticKey, on); }

bool SoundService::musicEnabled()
{
    load();
    return m_music;
}

void SoundService::setMusicEnabled(bool on)
{
    setFlag(m_music, kMusicKey, on);
    if (on)
        startMusic();
    else
        stopMusic();
}

QString SoundService::soundPack()
{
    load();
    return m_pack;
}

void SoundService::setSoundPack(const QString &pack)
{
    load();
    m_pack = pack;
    store(kPackKey, pack);
}

void SoundService::playMotif(const Motif &motif, const QString &cacheKey)
{
    load();
    if (m_sound && !motif.notes.isEmpty()) {
        if (Mixer *mixer = m_out ? m_out->mixer() : nullptr) {
            // A tap renders its motif once per waveform and rate, not on
            // every press.
            const Wave wave = waveForPack(m_pack);
            // A tap with a sine at 48000 Hz gives "sndTap/0/48000". A pack with another waveform
            // gets another key, so the cache needs no clearing.
            const QString key = cacheKey + QLatin1Char('/') + QString::number(int(wave)) + QLatin1Char('/')
                                + QString::number(mixer->sampleRate());
            auto it = m_rendered.constFind(key);
            if (it == m_rendered.constEnd())
                it = m_rendered.insert(key, renderMotif(motif, wave, mixer->sampleRate()));
            mixer->add(*it);
        }
    }
    if (m_haptic && !motif.vibration.isEmpty())
        m_vibrator->vibrate(motif.vibration);
}

void SoundService::play(const QString &name)
{
    const auto &table = motifs();
    auto it = table.constFind(name);
    if (it != table.constEnd())
        playMotif(*it, name);
}

// The key is clamped like the motif, so counts of 8 and 12 share "sndCombo8".
void SoundService::combo(int n) { playMotif(comboMotif(n), QStringLiteral("sndCombo%1").arg(std::clamp(n, 0, 8))); }

void SoundService::playMelodyNote()
{
    Mixer *mixer = m_out ? m_out->mixer() : nullptr;
    if (!mixer)
        return;
    // The counter outlives a stop, so the melody resumes at the next note of its cycle.
    mixer->add(renderMelodyNote(m_noteCounter++, mixer->sampleRate()), 0, Mixer::Music);
}

void SoundService::startMusic()
{
    load();
    if (!m_music || musicRunning() || !m_timers)
        return;
    Mixer *mixer = m_out ? m_out->mixer() : nullptr;
    if (!mixer)
        return;
    // An earlier stop leaves the group at gain 0.0001, which would make the new melody all but
    // silent.
    mixer->setGroupGain(Mixer::Music, 1.0);
    playMelodyNote();
    m_musicTimer = m_timers->repeat(kMelodyIntervalMs, [this] { playMelodyNote(); });
}

void SoundService::stopMusic()
{
    if (!musicRunning())
        return;
    m_timers->cancel(m_musicTimer);
    m_musicTimer = -1;
    // The melody fades from where it is to silence over 0.5 s and is cut
    // off 0.7 s after the stop.
    if (Mixer *mixer = m_out ? m_out->mixer() : nullptr) {
        // At 48000 Hz the fade lasts 24000 frames and the cut comes after 33600.
        const int rate = mixer->sampleRate();
        mixer->fadeGroup(Mixer::Music, 0.0001, rate / 2, rate * 7 / 10);
    }
}

} // namespace kelvara::sound

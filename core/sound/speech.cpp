/*
 * Turns a letter into samples with eSpeak NG and puts them in the mixer's speech group. speak()
 * asks samplesFor(), which picks a voice, looks in its cache and otherwise has EspeakVoice
 * synthesise and resample to the mixer's rate. The engine keeps its voice and speed between calls,
 * so one mutex covers a whole synthesis; the cache has its own, taken first.
 */
#include "speech.h"
#include "soundservice.h"
#include <algorithm>
#include <cmath>
#include <espeak-ng/speak_lib.h>

namespace kelvara::sound {

namespace {
// The eSpeak NG rate that the voices speak at by default, words a minute.
constexpr int kNormalWordsPerMinute = 175;

bool isLatinLetter(const QString &letter)
{
    return letter.size() == 1 && letter.at(0).toUpper() >= u'A' && letter.at(0).toUpper() <= u'Z';
}

// The samples of one synthesis, gathered by the callback.
int gather(short *wav, int count, espeak_EVENT *events)
{
    // user_data is the vector whose address say() gave to espeak_Synth. A call without samples
    // adds nothing, and returning 0 lets synthesis go on.
    if (wav && count > 0 && events)
        if (auto *out = static_cast<QVector<short> *>(events->user_data))
            out->append(QVector<short>(wav, wav + count));
    return 0;
}
} // namespace

QString voiceFor(const QString &letter, const QString &language)
{
    // The languages written in the Latin alphabet say a Latin letter by its
    // own name; the others (Cyrillic, Devanagari, Chinese) use English names.
    static const QStringList latin{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                   QStringLiteral("pt")};
    // 'A' in "de" gives "de", while 'A' in "ru" or 'Ä' in "de" gives "en".
    if (isLatinLetter(letter) && latin.contains(language))
        return language;
    return QStringLiteral("en");
}

EspeakVoice &EspeakVoice::instance()
{
    static EspeakVoice v;
    return v;
}

// Call with m_mutex held. The engine is started at most once: after a failure the rate stays 0 and
// later calls return false.
bool EspeakVoice::init()
{
    if (m_tried)
        return m_engineRate > 0;
    m_tried = true;
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0)
        return false;
    espeak_SetSynthCallback(gather);
    m_engineRate = rate;
    return true;
}

bool EspeakVoice::available()
{
    QMutexLocker l(&m_mutex);
    return init();
}

QVector<float> EspeakVoice::say(const QString &text, const QString &voice, double speed, double volume, int rate)
{
    QMutexLocker l(&m_mutex);
    if (!init() || text.isEmpty() || rate <= 0)
        return {};
    if (espeak_SetVoiceByName(voice.toUtf8().constData()) != EE_OK)
        return {};
    // At speed 1.2 this is 210 words a minute.
    espeak_SetParameter(espeakRATE, int(std::lround(kNormalWordsPerMinute * speed)), 0);
    QVector<short> pcm;
    const QByteArray utf8 = text.toUtf8();
    // The length counts the closing null. In synchronous mode the call returns after the callback
    // has filled pcm, so a local vector is enough.
    if (espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &pcm)
        != EE_OK)
        return {};
    QVector<float> out;
    out.reserve(pcm.size());
    for (short s : std::as_const(pcm))
        out.append(float(s / 32768.0 * volume));
    return resample(out, m_engineRate, rate);
}

QVector<float> resample(const QVector<float> &in, int from, int to)
{
    if (from <= 0 || to <= 0 || from == to || in.isEmpty())
        return in;
    const qsizetype n = qsizetype(std::floor(double(in.size()) * to / from));
    QVector<float> out(n);
    for (qsizetype i = 0; i < n; ++i) {
        const double at = double(i) * from / to;
        const qsizetype k = qsizetype(at);
        const double f = at - double(k);
        const float a = in[k];
        // The last sample has no successor and is held. Doubling the rate of 3 samples gives 6:
        // output 1 is the mean of inputs 0 and 1, output 5 equals input 2.
        const float b = k + 1 < in.size() ? in[k + 1] : a;
        out[i] = float(a + (b - a) * f);
    }
    return out;
}

QVector<float> MixerSpeaker::samplesFor(const QString &letter, const QString &language, int rate)
{
    const QString voice = voiceFor(letter, language);
    const QString key = voice + QLatin1Char('/') + letter + QLatin1Char('/') + QString::number(rate);
    QMutexLocker l(&m_mutex);
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    // A letter in lower case is said as a word by some voices; its capital
    // is always said by its name.
    QVector<float> pcm = EspeakVoice::instance().say(letter.toUpper(), voice, kSpeechRate, kSpeechVolume, rate);
    // An empty result is not kept, so a later request tries again.
    if (!pcm.isEmpty())
        m_cache.insert(key, pcm);
    return pcm;
}

void MixerSpeaker::speak(const QString &letter, const QString &language)
{
    Mixer *mixer = m_out ? m_out->mixer() : nullptr;
    if (!mixer || letter.isEmpty())
        return;
    QVector<float> pcm = samplesFor(letter, language, mixer->sampleRate());
    // When synthesis gives nothing, the letter now playing is left to finish.
    if (!pcm.isEmpty())
        mixer->replaceGroup(Mixer::Speech, std::move(pcm));
}

} // namespace kelvara::sound

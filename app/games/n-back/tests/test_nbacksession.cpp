// N-back's session: route parameters by range, the depth gate, a dual play
// that says every letter into the program's sound output, and keys
// answering as the buttons do in the real screen.
#include "../nbacksession.h"
#include "core/sound/soundservice.h"
#include "core/sound/speech.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(NBackSession, RouteParametersArePlayedWithinTheirRangeElseTheDefault)
{
    const struct {
        const char *nLevel, *trials, *modality;
        int depth, count;
        bool dual;
    } cases[] = {
        {"2", "15", "dual", 2, 15, true},                                   // a programme's step
        {"4", "30", "single", 4, 30, false}, {"3", "25", "", 3, 25, false}, // a count the buttons do not offer
        {"0", "20", "dual", 1, 20, true},    {"9", "-1", "x", 1, 20, false}, {"abc", "100000", "DUAL", 1, 20, false},
    };
    for (const auto &c : cases) {
        GameHarness h;
        auto g =
            h.open<NBackSession>({{"wu", "1"}, {"nLevel", c.nLevel}, {"trials", c.trials}, {"modality", c.modality}});
        SCOPED_TRACE(c.nLevel);
        EXPECT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->settings().depth, c.depth);
        EXPECT_EQ(g->settings().trials, c.count);
        EXPECT_EQ(g->settings().dual, c.dual);
    }
}

TEST(NBackSession, LockedDepthsCannotBeChosenAndAPlaySavesItsTrials)
{
    GameHarness h;
    h.levels.unlocked = {"1-back", "2-back"};
    auto g = h.open<NBackSession>();
    g->openConfig();
    g->depthOptions()->choose("3");
    EXPECT_EQ(g->settings().depth, 1); // locked
    g->depthOptions()->choose("2");
    g->trialOptions()->choose("15");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QList<QJsonObject> saved = h.saved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("difficulty").toString(), "2-back");
    EXPECT_EQ(saved[0].value("mode").toString(), "15t-single");
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 15);
    // The demonstration answers every target and nothing else.
    EXPECT_EQ(saved[0].value("details").toObject().value("falseAlarms").toInt(), 0);
    EXPECT_EQ(saved[0].value("details").toObject().value("misses").toInt(), 0);
}

namespace {
// An output with no device: the mixer is pulled as a device would pull it,
// and what it gives is measured.
struct NullSink final : sound::AudioOut {
    sound::Mixer mix{24000};
    sound::Mixer *mixer() override { return &mix; }
    // The loudness of the next `ms` of output.
    double rms(int ms)
    {
        QVector<float> out(mix.sampleRate() * ms / 1000);
        mix.mix(out.data(), out.size());
        double sum = 0;
        for (float v : out)
            sum += double(v) * v;
        return std::sqrt(sum / out.size());
    }
};
} // namespace

TEST(NBackSession, ADualPlaySaysEveryLetterIntoTheOutput)
{
    ASSERT_TRUE(sound::EspeakVoice::instance().available());
    NullSink sink;
    sound::MixerSpeaker speaker(&sink);
    GameHarness h("ru");
    h.speaker = &speaker;
    auto g = h.open<NBackSession>({{"wu", "1"}, {"nLevel", "1"}, {"trials", "12"}, {"modality", "dual"}});
    QStringList heard;
    h.time.advance(nback::kLeadInMs);
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        const QString letter = g->letter();
        ASSERT_FALSE(letter.isEmpty());
        // The letter sounds within the trial, and the trial ends in silence.
        EXPECT_GT(sink.rms(600), 0.01);
        EXPECT_LT(sink.rms(1200), 1e-3);
        heard << letter;
        h.time.advance(nback::kTrialMs);
    }
    EXPECT_EQ(g->phase(), GameSession::Result);
    // The letters heard are the letters stored, trial by trial.
    QStringList stored;
    for (const rt::TrialRow &r : rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())))
        if (r.condition.startsWith("letter"))
            stored << r.stimulus;
    EXPECT_EQ(heard, stored);
}

TEST(Speech, EachLetterInEachLanguageHasAVoice)
{
    const struct {
        const char *language, *voice;
    } cases[] = {{"en", "en"}, {"de", "de"}, {"es", "es"}, {"pt", "pt"}, {"ru", "en"}, {"hi", "en"}, {"zh", "en"}};
    sound::MixerSpeaker speaker(nullptr);
    for (const auto &c : cases)
        for (const QString &letter : nback::letters()) {
            SCOPED_TRACE(std::string(c.language) + " " + letter.toStdString());
            EXPECT_EQ(sound::voiceFor(letter, c.language), c.voice);
            const QVector<float> pcm = speaker.samplesFor(letter, c.language, 48000);
            // A spoken letter: a tenth of a second to a second and a half,
            // loud enough and never above the volume asked for.
            ASSERT_GT(pcm.size(), 4800);
            EXPECT_LT(pcm.size(), 72000);
            const auto [lo, hi] = std::minmax_element(pcm.begin(), pcm.end());
            EXPECT_GT(*hi, 0.1f);
            EXPECT_LE(std::max(-*lo, *hi), float(sound::kSpeechVolume));
        }
    // A Cyrillic letter stays with the English voice outside the Latin
    // alphabets' languages.
    EXPECT_EQ(sound::voiceFor("Ж", "de"), "en");
}

namespace {
class NBackScreen : public ScreenTest {};
} // namespace

TEST_F(NBackScreen, KeysAndButtonsGiveTheSameAnswers)
{
    NBackSession *g = openGame<NBackSession>("/games/n-back?wu=1&nLevel=1&trials=6&modality=dual");
    ASSERT_TRUE(g);
    QQuickWindow *w = host.window();
    VirtualTime *vt = gameClock();
    vt->advance(nback::kLeadInMs + nback::kTrialMs + 100); // trial 2, the first scorable one
    ASSERT_FALSE(g->warmup());
    QTest::keyClick(w, Qt::Key_A);
    EXPECT_TRUE(g->positionAnswered());
    QTest::keyClick(w, Qt::Key_L);
    EXPECT_TRUE(g->letterAnswered());
    vt->advance(nback::kTrialMs);
    ASSERT_FALSE(g->positionAnswered());
    for (const char *name : {"nBackPosition", "nBackSound"}) {
        QQuickItem *button = findVisible(w->contentItem(), name);
        ASSERT_TRUE(button) << name;
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    }
    EXPECT_TRUE(g->positionAnswered());
    EXPECT_TRUE(g->letterAnswered());
    const int answered = g->hits() + g->errors();
    EXPECT_GE(answered, 1);
}

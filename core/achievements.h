#pragma once
// Achievements: twenty one-time marks for the amount of play, warm-up
// streaks, breadth across games and categories, programme milestones and a
// few results of particular games. Each one met is kept with its date under
// `kelvara_achievements_unlocked` (one list for every profile) and pays
// tokens to the active profile once.
#include "activeprofile.h"
#include "kvstore.h"
#include "progressseams.h"
#include "seams.h"
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <functional>

namespace kelvara {

inline const QString kAchievementsKey = QStringLiteral("kelvara_achievements_unlocked");

struct AchievementDef {
    QString id;
    QString emoji;
    QString category; // volume, streak, breadth, milestone, quality
    // The dictionary keys of its name and description.
    QString nameKey() const { return QStringLiteral("ach_name_") + id; }
    QString descKey() const { return QStringLiteral("ach_desc_") + id; }
};
// The twenty, in their order.
const QList<AchievementDef> &achievementTable();
const AchievementDef *achievementById(const QString &id);
// Tokens for one newly met achievement of a category.
int achievementReward(const QString &category);

struct UnlockedAchievement {
    QString id;
    QString date; // the local date of the unlock, YYYY-MM-DD
};

// What the stored sessions tell the conditions; built once from every
// session, then followed save by save.
struct SessionFacts {
    int count = 0;
    QSet<QString> types;
    bool fastSchulte = false;   // Schulte 5x5 in under 30 s (not 0)
    bool flankerLow = false;    // a flanker effect under 30 ms
    bool corsi7 = false;        // a Corsi span of 7 or more
    bool cptNoOmission = false; // a CPT with no omission and 10 hits or more
    void add(const QJsonObject &record);
};
// The facts of a list of sessions.
SessionFacts factsOf(const QList<QJsonObject> &sessions);
class SessionStore;
// The facts of the stored sessions without reading every record: the
// counts per game type, and the records of the four games whose results
// count.
SessionFacts readSessionFacts(SessionStore &sessions);

// What the programmes tell: the warm-up history's entries, how many
// assessments are stored, the warm-up streak.
struct ProgrammeFacts {
    QList<QJsonObject> warmupHistory;
    int assessments = 0;
    int streak = 0;
};

class AchievementService {
public:
    struct Deps {
        KeyValueStore *store = nullptr;
        WallClock *clock = nullptr;
        TokenLedger *tokens = nullptr;          // may be null
        const ActiveProfile *profile = nullptr; // may be null
        // The stored sessions' facts (read once per run, then followed).
        std::function<SessionFacts()> sessionFacts;
        // None: no programme has run.
        std::function<ProgrammeFacts()> programmes;
    };
    explicit AchievementService(Deps deps) : m_d(std::move(deps)) {}

    // The stored list; empty when missing or unreadable.
    QList<UnlockedAchievement> getUnlocked();
    // Tests every achievement not yet met; stores the newly met ones with
    // today's date, credits their tokens to the active profile, tells the
    // listener and returns them in table order.
    QList<AchievementDef> check();
    // A session was saved: it joins the facts, then the check runs.
    QList<AchievementDef> sessionSaved(const QJsonObject &record);
    // Forgets the facts (the stored data was replaced).
    void reload() { m_facts.reset(); }
    void setUnlockListener(std::function<void(const QList<AchievementDef> &)> listener)
    {
        m_listener = std::move(listener);
    }

private:
    // The stored list; false when it cannot be read (then nothing may be
    // unlocked, or an achievement could be paid twice).
    bool read(QList<UnlockedAchievement> *out);
    bool met(const AchievementDef &a, const SessionFacts &s, const ProgrammeFacts &p) const;
    const SessionFacts &facts();
    Deps m_d;
    std::optional<SessionFacts> m_facts;
    std::function<void(const QList<AchievementDef> &)> m_listener;
};

} // namespace kelvara

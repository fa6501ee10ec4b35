#pragma once
// Level ladders: ten games open their higher levels one rung at a time,
// each when a measured goal is reached on the rung below (in some cases on
// consecutive plays). The ladders are data (data/levels.json); the unlocked
// levels and the counts of qualifying plays in a row are stored per person.
#include "kvstore.h"
#include "progressseams.h"
#include "seams.h"
#include <QJsonObject>
#include <functional>
#include <optional>

namespace kelvara {

struct LevelGoal {
    QString metric; // time_seconds_max, score_min, accuracy_min, ...
    double threshold = 0;
    int consecutive = 1; // qualifying plays in a row
};

struct Level {
    QString key;                     // the session's difficulty or mode text
    std::optional<LevelGoal> unlock; // none for the first rung
};

struct Ladder {
    QString gameId;
    QString matchBy; // "difficulty" or "mode"
    QList<Level> levels;
};

const QList<Ladder> &ladders();
const Ladder *ladderFor(const QString &gameId);
bool hasLevelProgression(const QString &gameId);
// The dictionary keys of a level's label and goal: levelLabel_/levelHint_,
// the game id, "_" and the level key with every character but letters and
// digits made "_" (schulte_table 6x6 -> levelLabel_schulte_table_6x6).
QString levelTextKey(const QString &prefix, const QString &gameId, const QString &levelKey);
// A metric's value in a session record (its fallbacks in order); none when
// no number is there.
std::optional<double> levelMetric(const QString &metric, const QJsonObject &record);
bool levelGoalMet(const LevelGoal &goal, double value);

inline const QString kLevelUnlocksPrefix = QStringLiteral("kelvara_level_unlocks_");
inline const QString kLevelProgressPrefix = QStringLiteral("kelvara_level_progress_");

struct LevelUnlocked {
    QString gameId;
    QString levelKey;
    QString labelKey;
};

class LevelService final : public LevelProgression {
public:
    LevelService(KeyValueStore *store, const WallClock *clock);
    using Listener = std::function<void(const LevelUnlocked &)>;
    // Told of every unlock (the toast listens).
    void setUnlockListener(Listener listener) { m_listener = std::move(listener); }

    bool isLevelUnlocked(const QString &person, bool themed, const QString &gameId, const QString &levelKey);
    QStringList getUnlockedLevels(const QString &person, bool themed, const QString &gameId) override;
    std::optional<NextLockedLevel> getNextLockedLevel(const QString &person, bool themed,
                                                      const QString &gameId) override;
    LevelCheckOutcome checkAndMaybeUnlock(const QString &person, bool themed, const QJsonObject &record) override;

private:
    struct Read {
        QJsonValue value; // an array or object; empty when unreadable
        bool unreadable = false;
        QString raw;
    };
    Read read(const QString &key, bool wantArray);
    // Writes a value, keeping an unreadable stored text aside first.
    bool write(const QString &key, const Read &before, const QString &text);
    QStringList unlockedSet(const QString &person);

    KeyValueStore *m_store;
    const WallClock *m_clock;
    Listener m_listener;
};

} // namespace kelvara

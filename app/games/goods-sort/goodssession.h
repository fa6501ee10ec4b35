#pragma once
// The goods sort's session: the goods set and the level the play starts
// at (kept while the screen is open), and the shelves for the screen. The
// play goes on from level to level, each cleared level saved with its own
// points; a preset play is one level, ending on the result card.
#include "components/gamesession.h"
#include "goodsengine.h"
#include <optional>

namespace kelvara {

class GoodsSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    // Per set: {key, nameKey, icon, previews (the first four pictures),
    // selected}.
    Q_PROPERTY(QVariantList goodsSets READ goodsSets NOTIFY settingsChanged)
    Q_PROPERTY(QString goodsSet READ goodsSet NOTIFY settingsChanged)
    Q_PROPERTY(int level READ level NOTIFY settingsChanged)
    Q_PROPERTY(int levelKinds READ levelKinds NOTIFY settingsChanged)
    Q_PROPERTY(int levelFilled READ levelFilled NOTIFY settingsChanged)
    // The picture of every good, by its index.
    Q_PROPERTY(QStringList pictures READ pictures CONSTANT)
    // Per cell: the goods' picture indices, left to right.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY stateChanged)
    Q_PROPERTY(int selectedCell READ selectedCell NOTIFY stateChanged)
    Q_PROPERTY(int selectedPos READ selectedPos NOTIFY stateChanged)
    Q_PROPERTY(int playLevel READ playLevel NOTIFY stateChanged)
    Q_PROPERTY(int moves READ moves NOTIFY stateChanged)
    Q_PROPERTY(int score READ score NOTIFY stateChanged)
    Q_PROPERTY(int goodsLeft READ goodsLeft NOTIFY stateChanged)
    // The level just cleared while its banner shows, else 0.
    Q_PROPERTY(int bannerLevel READ bannerLevel NOTIFY stateChanged)
public:
    explicit GoodsSession(QObject *parent = nullptr);

    QVariantList goodsSets() const;
    QString goodsSet() const { return m_set; }
    int level() const { return m_level; }
    int levelKinds() const;
    int levelFilled() const;
    QStringList pictures() const;
    QVariantList cells() const;
    int selectedCell() const { return m_engine ? m_engine->selection().cell : -1; }
    int selectedPos() const { return m_engine ? m_engine->selection().pos : -1; }
    int playLevel() const { return m_playLevel; }
    int moves() const { return m_engine ? m_engine->moves() : 0; }
    // The play's points: the levels cleared and what vanished in this one.
    int score() const { return m_total + (m_engine && !m_banked ? m_engine->vanishPoints() : 0); }
    int goodsLeft() const { return m_engine ? m_engine->goodsLeft() : 0; }
    int bannerLevel() const { return m_banner; }
    const goods::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void chooseSet(const QString &key);
    // The level back to 1.
    Q_INVOKABLE void resetLevel();
    Q_INVOKABLE void tap(int cell, int pos);
    // A good dragged from its cell and dropped on another.
    Q_INVOKABLE void drop(int cell, int pos, int to);
    Q_INVOKABLE void shuffle();
    bool demoStep() override;

signals:
    void settingsChanged();
    void stateChanged();
    // Cells of three alike vanished at once, and the points they brought.
    void vanished(int cells, int points);
    // A move that vanished nothing (a tap's feedback).
    void moved();
    void levelCleared(int level);

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 500; }

private:
    void dealLevel();
    void cleared();
    QString m_set = QStringLiteral("drinks");
    int m_level = 1;
    int m_playLevel = 1;
    int m_total = 0;
    int m_banner = 0;
    bool m_banked = false; // the level's points are in the total
    qint64 m_levelStartMs = 0;
    std::optional<goods::Engine> m_engine;
};

} // namespace kelvara

#pragma once
// The base of the complex-span games' sessions (operation span, reading
// span): the set-size row and what the recall shares. A game supplies its
// run.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/complexspan.h"

namespace kelvara {

class ComplexSpanSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A complex-span game's session class derives from it.")
    Q_PROPERTY(kelvara::OptionModel *setOptions READ setOptions CONSTANT)
    Q_PROPERTY(int setSize READ setSize NOTIFY runChanged)
public:
    explicit ComplexSpanSession(QObject *parent = nullptr);
    OptionModel *setOptions() { return &m_sets; }
    int setSize() const { return m_setSize; }

    // The processing answer (true: correct / makes sense) and the recall.
    Q_INVOKABLE virtual void judge(bool yes) = 0;
    Q_INVOKABLE virtual void check(const QString &text) = 0;

signals:
    void runChanged();

protected:
    void setSetSize(int n);
    void refreshOptions();

private:
    int m_setSize = cspan::kDefaultSet;
    OptionModel m_sets;
};

} // namespace kelvara

#pragma once
// Helpers on one stored session record (a JSON object).
#include <QJsonObject>
#include <optional>

namespace kelvara {

// Retired game types are read in their current form: `word_mnemonics`
// becomes `mnemonics` with mode "words", `number_mnemonics` becomes
// `mnemonics` with mode "numbers"; a mode already present stays.
bool isLegacyType(const QString &gameType);
bool applyLegacyRewrite(QJsonObject &record);

// The game type a record counts under (after the legacy rewrite), empty
// when the record has none.
QString effectiveGameType(const QJsonObject &record);

// A field's value when it is a JSON number.
std::optional<double> numberField(const QJsonObject &record, const QString &key);

// A finite time greater than 0 and at most 24 hours.
bool isValidTime(std::optional<double> t);

} // namespace kelvara

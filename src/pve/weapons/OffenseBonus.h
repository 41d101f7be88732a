#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

class PrefStore;

/// The player's offense bonus, entered once and shared by the ranged and the melee comparison.
/// It is kept under "WEP_OFFENSE" and written at once on every change of the field, so it
/// survives the app being killed right after.
class OffenseBonus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    /// What the offense field shows.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int offense READ offense NOTIFY changed)
public:
    static constexpr const char* kKey = "WEP_OFFENSE";

    explicit OffenseBonus(PrefStore& prefs, QObject* parent = nullptr);

    /// The field's text after an edit: parsed, kept, stored, and every comparison recomputes.
    Q_INVOKABLE void offenseChanged(const QString& text);

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] int offense() const { return m_offense; }
    /// The factor the damage figures are scaled by.
    [[nodiscard]] double factor() const;

    /// The field's text as an integer, trimmed, with a sign (leading, trailing or parentheses),
    /// group separators ",", an exponent and an all-zero fraction accepted; anything else,
    /// including a value outside the 32-bit range, counts as 0.
    [[nodiscard]] static int parseOffense(const QString& text);
    /// The same, telling a text that does not parse apart from 0.
    [[nodiscard]] static std::optional<int> parseInteger(const QString& text);

Q_SIGNALS:
    void changed();

private:
    PrefStore& m_prefs;
    QString m_text;
    int m_offense = 0;
};

} // namespace lantern

#pragma once

#include "pvp/challenges/Records.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class PvPBPChallengeScript;

/// A section's heading in the remaining-challenges list, with the button that opens the
/// section's guide picture when it has one.
class BPWeekDividerScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool guideVisible READ guideVisible CONSTANT)
public:
    using QObject::QObject;

    void init(const BPSection& section, PvPBPChallengeScript* script);
    /// Opens the section's guide picture.
    Q_INVOKABLE void clicked();

    [[nodiscard]] static QString kind() { return QStringLiteral("divider"); }
    [[nodiscard]] QString title() const { return m_section.name; }
    [[nodiscard]] bool guideVisible() const { return !m_section.guide.isEmpty(); }

private:
    BPSection m_section;
    QPointer<PvPBPChallengeScript> m_script;
};

} // namespace lantern

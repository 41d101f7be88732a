#pragma once

#include "pve/heroes/HeroNavigator.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

/// What every card of the hero browser shows: a title, an icon (a QML image source) and its
/// size in layout units; a tap reaches `clicked`.
class HeroCardScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of the hero cards")
    Q_PROPERTY(QString title READ title NOTIFY cardChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY cardChanged)
    Q_PROPERTY(double width READ width NOTIFY cardChanged)
    Q_PROPERTY(double height READ height NOTIFY cardChanged)
    Q_PROPERTY(bool tappable READ tappable NOTIFY cardChanged)
public:
    explicit HeroCardScript(HeroBrowserContext& context, QObject* parent = nullptr);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }

    /// Whether a tap leads anywhere, so the view marks only such cards as buttons.
    [[nodiscard]] virtual bool tappable() const { return false; }
    Q_INVOKABLE virtual void clicked() { }

Q_SIGNALS:
    void cardChanged();

protected:
    /// The icon of the ability a perk relates to: none (the icon is hidden) when the perk links
    /// none, and also, with a log line, when the linked name has no icon.
    [[nodiscard]] std::optional<QString> linkedAbilityIcon(const QString& linkedAbility) const;

    HeroBrowserContext& m_ctx;
    QString m_title;
    QString m_icon;
    double m_width = 0;
    double m_height = 0;
};

} // namespace lantern

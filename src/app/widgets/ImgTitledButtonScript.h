#pragma once

#include "app/DialogPanelScript.h"
#include "app/widgets/Records.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class ColorResolveScript;

/// One picture row of the resources list: the resource's name, its shipped picture and a frame
/// in its rarity's colour; a tap opens the information dialog with what it is used for, where
/// it comes from and its tiers.
class ImgTitledButtonScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list makes its rows")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)
    Q_PROPERTY(QColor frameColor READ frameColor CONSTANT)
    /// The rarity in words, shown beside its colour.
    Q_PROPERTY(QString rarity READ rarity CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
public:
    /// The row's height in layout units.
    static constexpr double kRowHeight = 220;

    explicit ImgTitledButtonScript(DialogPanelScript* infoDialog, QObject* parent = nullptr);

    /// Shows `resource` with its frame in its rarity's colour from `colors`.
    void init(const Resource& resource, const ColorResolveScript& colors);
    Q_INVOKABLE void clicked();

    /// The dialog body: "Used for: " with the uses, "Obtained from: " with the sources and, when
    /// there are any, "Tiers: " with the tiers, one " - " line each.
    [[nodiscard]] static QString infoText(const Resource& resource);
    /// The address of a shipped resource picture; empty when it is not shipped or
    /// its name could leave the pictures folder.
    [[nodiscard]] static QString imageUrl(const QString& img);

    [[nodiscard]] QString title() const { return m_resource.name; }
    [[nodiscard]] QString image() const { return m_image; }
    [[nodiscard]] QColor frameColor() const { return m_frameColor; }
    [[nodiscard]] QString rarity() const { return m_resource.rarity; }
    [[nodiscard]] double rowHeight() const { return kRowHeight; }

private:
    QPointer<DialogPanelScript> m_infoDialog;
    Resource m_resource;
    QString m_image;
    QColor m_frameColor;
};

} // namespace lantern

#pragma once

#include "images/RemoteImage.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class ImageCache;
class PictureRegistry;
class SpriteResolver;

/// What views use to show pictures (the QML singleton `Images`): remote pictures through
/// `remote(owner)`, and the sprite resolver's pictures as image source texts.
class ImagesQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Images)
    QML_SINGLETON
public:
    ImagesQml(ImageCache* cache, PictureRegistry* registry, SpriteResolver& sprites, QObject* parent = nullptr);

    /// The app's helper, for the views.
    static ImagesQml* create(QQmlEngine* engine, QJSEngine* js);

    /// A new remote picture for one view, destroyed with `owner` (usually the view's item).
    Q_INVOKABLE lantern::RemoteImage* remote(QObject* owner);

    /// An icon by kind: "trap", "monster", "shared", "perk", "hero", "brWeapon", "brItem",
    /// "bpItem" or "mission"; an unknown kind gives the unknown placeholder.
    [[nodiscard]] Q_INVOKABLE QString icon(const QString& kind, const QString& name) const;
    [[nodiscard]] Q_INVOKABLE QString mission(const QString& missionName) const;
    /// The reward picture of a reward text, or "" when no reward row matches.
    [[nodiscard]] Q_INVOKABLE QString reward(const QString& rewards) const;
    /// The resource picture of a crafting resource, or "" when it is not shipped.
    [[nodiscard]] Q_INVOKABLE QString resource(const QString& name) const;
    [[nodiscard]] Q_INVOKABLE QString rarityCard(const QString& rarity) const;
    /// A shipped picture by path ("Images/Shared/VBucks"), or the unknown placeholder.
    [[nodiscard]] Q_INVOKABLE QString shipped(const QString& picturePath) const;
    /// "NA", "bigNA", "unknown" or "loading".
    [[nodiscard]] Q_INVOKABLE QString placeholder(const QString& which) const;

private:
    QPointer<ImageCache> m_cache;
    QPointer<PictureRegistry> m_registry;
    SpriteResolver& m_sprites;
};

} // namespace lantern

#pragma once

#include "pvp/cosmetics/Records.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

class YoutubeLinkParent;

/// One button of a video picker: a title and the video it stands for (a titled video or a
/// cosmetic's video). A tap hands the video back to the picker that made the button.
class YoutubeLinkButtonScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The video picker makes its buttons")
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    using QObject::QObject;

    /// A titled video; the button shows the video's title.
    void InitPrefab(const YoutubeEntry& entry, YoutubeLinkParent* parent);
    /// A cosmetic's video under the given title.
    void InitPrefab(const SimpleYTEntry& entry, YoutubeLinkParent* parent, const QString& title);

    Q_INVOKABLE void Clicked();

    [[nodiscard]] QString title() const { return m_title; }

private:
    YoutubeLinkParent* m_parent = nullptr;
    QString m_title;
    std::optional<YoutubeEntry> m_video;
    std::optional<SimpleYTEntry> m_simple;
};

} // namespace lantern

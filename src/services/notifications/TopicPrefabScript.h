#pragma once

#include "services/notifications/Records.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lantern {

class NotificationPanelScript;
class PrefStore;

/// The image source of a shipped shared icon by name.
using SharedIconLookup = std::function<QString(const QString& name)>;

/// One topic row of the notifications panel: caption, icon and the switch. The switch starts as
/// the stored choice ("SUB_" + topic) without subscribing anything; a later change subscribes or
/// unsubscribes the topic through the panel.
class TopicPrefabScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sections hold their rows")
    Q_PROPERTY(QString topic READ topic CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(bool on READ isOn WRITE setOn NOTIFY onChanged)
public:
    static constexpr const char* kTestTopic = "DebugTopic";
    static constexpr const char* kTestTitle = "Debug/Test Topic";
    static constexpr const char* kTestIcon = "SupportIcon";

    TopicPrefabScript(const TopicDescriptor& topic, NotificationPanelScript& panel, const PrefStore& prefs,
        const SharedIconLookup& icons, QObject* parent = nullptr);
    /// The test topic row of the diagnostics area.
    TopicPrefabScript(NotificationPanelScript& panel, const PrefStore& prefs, const SharedIconLookup& icons,
        QObject* parent = nullptr);

    [[nodiscard]] QString topic() const { return m_topic.topic; }
    [[nodiscard]] QString title() const { return m_topic.title; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] bool isOn() const { return m_on; }
    /// The switch's tap: a change subscribes (on) or unsubscribes (off).
    Q_INVOKABLE void setOn(bool on);

Q_SIGNALS:
    void onChanged();

private:
    NotificationPanelScript& m_panel;
    TopicDescriptor m_topic;
    QString m_icon;
    bool m_on = false;
};

} // namespace lantern

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class PrefStore;

/// The owned and booked ticks of one row of the owned-gear lists. Each tick is an integer
/// preference, 1 = set; a toggle writes its key at once (1 or 0), so the tick survives the app
/// being killed right after, and the row reads both keys again whenever it is asked to.
class GearFlags : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(bool owned READ owned NOTIFY flagsChanged)
    Q_PROPERTY(bool booked READ booked NOTIFY flagsChanged)
public:
    explicit GearFlags(PrefStore& prefs, QObject* parent = nullptr);

    /// The keys of this row; both flags are read at once.
    void setKeys(const QString& ownedKey, const QString& bookKey);
    void setOwned(bool on);
    void setBooked(bool on);
    /// Reads both flags again (another list may have changed them, or a migration moved them).
    void refreshFlags();

    [[nodiscard]] bool owned() const { return m_owned; }
    [[nodiscard]] bool booked() const { return m_booked; }
    [[nodiscard]] QString ownedKey() const { return m_ownedKey; }
    [[nodiscard]] QString bookKey() const { return m_bookKey; }

Q_SIGNALS:
    void flagsChanged();

private:
    void store(const QString& key, bool on, bool& flag);

    PrefStore& m_prefs;
    QString m_ownedKey;
    QString m_bookKey;
    bool m_owned = false;
    bool m_booked = false;
};

} // namespace lantern

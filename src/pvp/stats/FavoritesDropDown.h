#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// What one favourites drop-down shows: its options and the one selected. The owner rebuilds the
/// options after every change of the favourites, which selects the placeholder again.
class FavoritesDropDown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view shows the drop-down its controller holds")
    Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
public:
    using QObject::QObject;

    [[nodiscard]] QStringList options() const { return m_options; }
    [[nodiscard]] int currentIndex() const { return m_currentIndex; }
    /// The text of the selected option; empty when the index is out of range.
    [[nodiscard]] QString currentText() const { return m_options.value(m_currentIndex); }
    /// True when some favourite's option (any but the placeholder) equals `text` exactly.
    [[nodiscard]] bool hasFavorite(const QString& text) const { return m_options.indexOf(text, 1) > 0; }

    /// Replaces the options and selects the first.
    void setOptions(const QStringList& options);
    void select(int index);

Q_SIGNALS:
    void optionsChanged();
    void currentIndexChanged();

private:
    QStringList m_options;
    int m_currentIndex = 0;
};

} // namespace lantern

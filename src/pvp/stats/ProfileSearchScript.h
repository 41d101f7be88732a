#pragma once

#include "pvp/stats/FavoritesControl.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

class Clock;
class PrefStore;

/// What the PvP stats search and the PvE profile search share: the name input, the status line,
/// the search, add and remove buttons, the two help hints, the name and age of the profile shown,
/// and the favourites the view keeps under its own key. Each search carries a generation number,
/// so an answer for an older search never touches a newer one.
class ProfileSearchScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the two profile searches")
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusAlert READ statusAlert NOTIFY statusChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY viewChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool searchVisible READ searchVisible NOTIFY viewChanged)
    Q_PROPERTY(bool addVisible READ addVisible NOTIFY viewChanged)
    Q_PROPERTY(bool removeVisible READ removeVisible NOTIFY viewChanged)
    Q_PROPERTY(bool profileHintVisible READ profileHintVisible NOTIFY viewChanged)
    Q_PROPERTY(bool errorHintVisible READ errorHintVisible NOTIFY viewChanged)
    Q_PROPERTY(QString lastSearch READ lastSearch NOTIFY viewChanged)
    Q_PROPERTY(QString loadedAt READ loadedAt NOTIFY viewChanged)
    Q_PROPERTY(lantern::FavoritesDropDown* favorites READ favoritesPointer CONSTANT)
public:
    /// What either search says when a request fails or its answer cannot be read.
    static constexpr const char* kTransportError = "Error response. Try again later.";

    ProfileSearchScript(PrefStore& prefs, Clock& clock, QString favoritesKey, QObject* parent = nullptr);

    Q_INVOKABLE virtual void searchProfile() = 0;
    /// Drop-down position `index` was chosen: its favourite is searched (the placeholder does
    /// nothing).
    Q_INVOKABLE void favoriteChanged(int index);
    /// Stores the profile shown as a favourite.
    Q_INVOKABLE void addFavorite();
    /// Removes the favourite chosen in the drop-down, else the profile shown.
    Q_INVOKABLE void removeFavorite();

    [[nodiscard]] QString inputText() const { return m_input; }
    void setInputText(const QString& text);
    [[nodiscard]] QString statusText() const { return m_status; }
    [[nodiscard]] bool statusAlert() const { return m_statusAlert; }
    [[nodiscard]] bool busy() const { return !m_searchVisible; }
    [[nodiscard]] bool searchVisible() const { return m_searchVisible; }
    /// The view's network state: "loading" while a search runs, "retrying" while old data waits
    /// to be asked again, "error" after a failed search (one that shows a hint or a red
    /// status), else "ready".
    [[nodiscard]] QString phase() const;
    [[nodiscard]] bool addVisible() const { return m_addVisible; }
    [[nodiscard]] bool removeVisible() const { return m_removeVisible; }
    [[nodiscard]] bool profileHintVisible() const { return m_profileHint; }
    [[nodiscard]] bool errorHintVisible() const { return m_errorHint; }
    [[nodiscard]] QString lastSearch() const { return m_lastSearch; }
    [[nodiscard]] QString loadedAt() const { return m_loadedAt; }
    [[nodiscard]] FavoritesDropDown& favorites() { return m_favorites.dropDown(); }
    [[nodiscard]] FavoriteNames& favoriteNames() { return m_favorites.names(); }

Q_SIGNALS:
    void inputTextChanged();
    void statusChanged();
    void viewChanged();
    void phaseChanged();

protected:
    /// Rebuilds the view's favourites drop-down (a subclass may feed further drop-downs).
    virtual QStringList updateDD();
    void setStatus(const QString& text, bool alert = false);
    /// The trimmed input when a search may start, after hiding both hints; none (with the empty
    /// input's status) otherwise. A search that starts gets a new generation and hides the search
    /// button.
    [[nodiscard]] std::optional<QString> beginSearch();
    /// The search has ended one way or another: the search button shows again.
    void finishSearch();
    /// A request failed or its answer was unreadable: logs `logText` and says so with the error
    /// hint.
    void showTransportError(const QString& logText);
    /// `name` is the profile now shown: its age starts now, and the add or the remove button
    /// shows as it is a favourite or not.
    void profileShown(const QString& name);
    [[nodiscard]] bool isFavorite(const QString& name) const { return m_favorites.isFavorite(name); }
    [[nodiscard]] quint64 generation() const { return m_generation; }
    /// Whether the search waits to ask again for data the service called old.
    void setRetrying(bool retrying);

    bool m_addVisible = false;
    bool m_removeVisible = false;
    bool m_profileHint = false;
    bool m_errorHint = false;

private:
    FavoritesDropDown* favoritesPointer() { return &m_favorites.dropDown(); }

    Clock& m_clock;
    FavoritesControl m_favorites;
    quint64 m_generation = 0;
    QString m_input;
    QString m_status;
    QString m_lastSearch;
    QString m_loadedAt;
    bool m_statusAlert = false;
    bool m_searchVisible = true;
    bool m_retrying = false;
};

} // namespace lantern

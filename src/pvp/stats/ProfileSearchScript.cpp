/*
 * Holds the view state around a profile search whose request a subclass supplies. beginSearch
 * checks the input, raises the generation and sets busy; finishSearch clears busy, directly or
 * through showTransportError, and profileShown records the name that the favourite buttons act on.
 * The phase is not stored but derived from these flags.
 */
#include "pvp/stats/ProfileSearchScript.h"

#include "platform/Clock.h"
#include "platform/Log.h"

namespace lantern {

ProfileSearchScript::ProfileSearchScript(PrefStore& prefs, Clock& clock, QString favoritesKey, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_favorites(prefs, std::move(favoritesKey), this)
{
    // phase() is computed from values announced by these two signals, so both are passed on;
    // setRetrying has no other signal and emits phaseChanged itself.
    connect(this, &ProfileSearchScript::statusChanged, this, &ProfileSearchScript::phaseChanged);
    connect(this, &ProfileSearchScript::viewChanged, this, &ProfileSearchScript::phaseChanged);
}

QString ProfileSearchScript::phase() const
{
    // The order decides: a pending retry reports "retrying" even while the search is still busy.
    if (m_retrying) {
        return QStringLiteral("retrying");
    }
    if (busy()) {
        return QStringLiteral("loading");
    }
    // A failed search shows one of the hints; a red status (stale data given up on) counts too.
    return m_statusAlert || m_errorHint || m_profileHint ? QStringLiteral("error") : QStringLiteral("ready");
}

void ProfileSearchScript::setRetrying(bool retrying)
{
    if (m_retrying != retrying) {
        m_retrying = retrying;
        Q_EMIT phaseChanged();
    }
}

void ProfileSearchScript::setInputText(const QString& text)
{
    if (m_input != text) {
        m_input = text;
        Q_EMIT inputTextChanged();
    }
}

void ProfileSearchScript::setStatus(const QString& text, bool alert)
{
    m_status = text;
    m_statusAlert = alert;
    Q_EMIT statusChanged();
}

QStringList ProfileSearchScript::updateDD()
{
    return m_favorites.updateDD();
}

std::optional<QString> ProfileSearchScript::beginSearch()
{
    m_profileHint = false;
    m_errorHint = false;
    Q_EMIT viewChanged();
    const QString name = m_input.trimmed();
    if (name.isEmpty()) {
        setStatus(QStringLiteral("Input Field Empty..."));
        return std::nullopt;
    }
    // Empty input returns before this, so it neither raises the generation nor hides the search
    // button, and an answer still under way stays current.
    m_favorites.searching(name);
    ++m_generation;
    m_searchVisible = false;
    Q_EMIT viewChanged();
    return name;
}

void ProfileSearchScript::finishSearch()
{
    m_searchVisible = true;
    Q_EMIT viewChanged();
}

void ProfileSearchScript::showTransportError(const QString& logText)
{
    Log::warning(QStringLiteral("stats"), logText);
    setStatus(QLatin1String(kTransportError), true);
    m_errorHint = true;
    finishSearch();
}

void ProfileSearchScript::profileShown(const QString& name)
{
    m_lastSearch = name;
    m_loadedAt = m_clock.now().toString(QStringLiteral("H:mm"));
    const bool favorite = isFavorite(name);
    m_addVisible = !favorite;
    m_removeVisible = favorite;
    Q_EMIT viewChanged();
}

void ProfileSearchScript::addFavorite()
{
    m_favorites.add(m_lastSearch);
    setStatus(QStringLiteral("Favorite Added..."));
    m_addVisible = false;
    Q_EMIT viewChanged();
    updateDD();
}

void ProfileSearchScript::removeFavorite()
{
    m_removeVisible = false;
    Q_EMIT viewChanged();
    // This must run before updateDD, which selects the placeholder and so loses the choice that
    // remove looks at first.
    if (m_favorites.remove(m_lastSearch)) {
        setStatus(QStringLiteral("Favorite Removed..."));
    }
    updateDD();
}

void ProfileSearchScript::favoriteChanged(int index)
{
    const auto name = m_favorites.choose(index);
    if (!name) {
        return;
    }
    // The input comes first, because beginSearch reads the name from it and takes no argument.
    setInputText(*name);
    m_removeVisible = true;
    m_addVisible = false;
    Q_EMIT viewChanged();
    setStatus(QStringLiteral("Search field set to Favorite..."));
    searchProfile();
}

} // namespace lantern

#pragma once

#include "app/widgets/AutoCompleteInterface.h"
#include "app/widgets/AutoCompleteScript.h"
#include "pve/heroes/HeroNavigator.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The text search over heroes (by name or perk) and hero perks (by name or either text), case
/// ignored. Both searches share one result line; each has its own button that opens what it
/// found, and its own auto-complete box over the hero or perk names.
class HeroPerkSearchScript : public QObject, public AutoCompleteInterface {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hero browser makes the search")
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultChanged)
    Q_PROPERTY(bool heroesButtonVisible READ heroesButtonVisible NOTIFY resultChanged)
    Q_PROPERTY(bool perksButtonVisible READ perksButtonVisible NOTIFY resultChanged)
    Q_PROPERTY(lantern::AutoCompleteScript* heroComplete READ heroComplete CONSTANT)
    Q_PROPERTY(lantern::AutoCompleteScript* perkComplete READ perkComplete CONSTANT)
public:
    static constexpr int kMinimumLength = 2;
    static constexpr const char* kTooShort = "Search for at least 2 characters.";
    static constexpr const char* kNoResults = "No results";
    static constexpr const char* kHeroesTitle = "Heroes Search";
    static constexpr const char* kPerksTitle = "Perks Search";
    static constexpr const char* kHeroesBox = "heroes";
    static constexpr const char* kPerksBox = "perks";

    explicit HeroPerkSearchScript(HeroBrowserContext& context, QObject* parent = nullptr);

    Q_INVOKABLE void SearchHeroes(const QString& search);
    Q_INVOKABLE void SearchPerks(const QString& search);
    /// Searches for what the hero or perk box holds and folds its completion list away, so the
    /// result line and its button show.
    Q_INVOKABLE void SearchTypedHeroes();
    Q_INVOKABLE void SearchTypedPerks();
    /// Opens the heroes found last: one opens its detail panel, several the hero list.
    Q_INVOKABLE void ShowHeroes();
    /// Opens the perks found last in the perk list, whose cards then list heroes of every class.
    Q_INVOKABLE void ShowPerks();
    /// A name was picked in one of the auto-complete boxes: searches for it.
    void ItemSelected(const QString& item, const QString& ac_id) override;

    /// "Found " + n + " matches, tap to view."
    [[nodiscard]] static QString foundText(qsizetype n);

    [[nodiscard]] const HeroList& matchingHeroes() const { return m_matchingHeroes; }
    [[nodiscard]] const PerkList& matchingPerks() const { return m_matchingPerks; }
    [[nodiscard]] QString resultText() const { return m_resultText; }
    [[nodiscard]] bool heroesButtonVisible() const { return m_heroesButton; }
    [[nodiscard]] bool perksButtonVisible() const { return m_perksButton; }
    [[nodiscard]] AutoCompleteScript* heroComplete() { return &m_heroComplete; }
    [[nodiscard]] AutoCompleteScript* perkComplete() { return &m_perkComplete; }

Q_SIGNALS:
    void resultChanged();

private:
    /// The search text as matched (lower case, trimmed), or none when it is too short; a short
    /// text also hides `button` and says so.
    [[nodiscard]] std::optional<QString> query(const QString& search, bool& button);
    void showCount(qsizetype n, bool& button);
    void refreshCompletion();

    HeroBrowserContext& m_ctx;
    HeroList m_matchingHeroes;
    PerkList m_matchingPerks;
    QString m_resultText;
    bool m_heroesButton = false;
    bool m_perksButton = false;
    AutoCompleteScript m_heroComplete;
    AutoCompleteScript m_perkComplete;
};

} // namespace lantern

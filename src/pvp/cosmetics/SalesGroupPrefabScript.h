#pragma once

#include "app/widgets/ObjectListProperty.h"
#include "app/widgets/SizeHelper.h"
#include "pvp/cosmetics/CosmeticsCardRow.h"
#include "pvp/cosmetics/PvPSalePrefabScript.h"
#include "pvp/cosmetics/Records.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class PrefStore;
class YoutubeRepoScript;

/// One section of the item shop: its title and its items as shop cards, three to a row, outfits
/// carrying their Lego versions. Shop cards always load their pictures at once.
class SalesGroupPrefabScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The item shop makes its groups")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QQmlListProperty<lantern::CosmeticsCardRow> rows READ rowsList CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(bool empty READ empty CONSTANT)
public:
    static constexpr double baseHeight = 80;
    static constexpr VerticalLayout kRowsLayout { 0, 0, 12 };

    SalesGroupPrefabScript(
        const PrefStore& prefs, const YoutubeRepoScript& videos, CosmeticCardContext cards, QObject* parent = nullptr);
    ~SalesGroupPrefabScript() override;

    /// Builds the group; an empty one says "No Sales Found for " and its name.
    void init(const QString& groupName, const std::vector<CosmeticsResponse>& sales);
    /// The stored value under `key` (default 1) is 1.
    [[nodiscard]] bool isSettingEnabled(const QString& key) const;

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QList<QObject*> rows() const { return m_rows; }
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] bool empty() const { return m_rows.isEmpty(); }
    /// The cards in order, for tests and measures.
    [[nodiscard]] std::vector<PvPSalePrefabScript*> cards() const;

private:
    [[nodiscard]] QQmlListProperty<CosmeticsCardRow> rowsList()
    {
        return objectListProperty<CosmeticsCardRow>(this, m_rows);
    }
    const PrefStore& m_prefs;
    const YoutubeRepoScript& m_videos;
    CosmeticCardContext m_cards;
    QString m_title;
    QList<QObject*> m_rows;
    double m_height = baseHeight;
};

} // namespace lantern

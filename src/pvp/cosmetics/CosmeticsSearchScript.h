#pragma once

#include "pvp/cosmetics/CosmeticsGrid.h"
#include "pvp/cosmetics/CosmeticsSearchIndex.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class CosmeticsListScript;

/// The catalogue search. The search button's flow: the status says how many items match and
/// the view button lists them in the catalogue panel. Beside it, the matches show in a grid of
/// their own as the player types.
class CosmeticsSearchScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the search")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool buttonVisible READ buttonVisible NOTIFY statusChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY statusChanged)
    Q_PROPERTY(lantern::CosmeticsGrid* liveGrid READ liveGridPointer CONSTANT)
public:
    static constexpr int kMinLength = 2;
    static constexpr const char* kTooShort = "Search for at least 2 characters.";
    static constexpr const char* kNoResults = "No results";

    CosmeticsSearchScript(CosmeticsListScript& catalogue, CosmeticCardContext cards, const YoutubeRepoScript& videos,
        QObject* parent = nullptr);
    ~CosmeticsSearchScript() override;

    /// Finds the items matching `text` (lower-cased and trimmed) and says how many.
    Q_INVOKABLE void Search(const QString& text);
    /// The view button: lists the matches in the catalogue panel.
    Q_INVOKABLE void ShowResult();
    /// The field's text changed: searches and fills the live grid.
    Q_INVOKABLE void OnInputValueChanged(const QString& text);
    void setStatus(bool showButton, const QString& message);

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString statusText() const { return m_status; }
    [[nodiscard]] bool buttonVisible() const { return m_buttonVisible; }
    [[nodiscard]] int resultCount() const { return int(m_results.size()); }
    [[nodiscard]] const std::vector<int>& results() const { return m_results; }
    /// The matched items, in catalogue order.
    [[nodiscard]] std::vector<CosmeticsResponse> resultItems() const;
    [[nodiscard]] CosmeticsGrid& liveGrid() { return m_liveGrid; }

Q_SIGNALS:
    void textChanged();
    void statusChanged();

private:
    [[nodiscard]] CosmeticsGrid* liveGridPointer() { return &m_liveGrid; }

    CosmeticsListScript& m_catalogue;
    CosmeticsSearchIndex m_index;
    quint64 m_indexedRevision = 0;
    bool m_indexed = false;
    CosmeticsGrid m_liveGrid;
    QString m_text;
    QString m_status;
    bool m_buttonVisible = false;
    std::vector<int> m_results;
};

} // namespace lantern

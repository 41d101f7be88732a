#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>

namespace lantern {

/// The mode filter over a player's statistics: a "total" selector and four mode buttons (0 solo,
/// 1 duos, 2 squads, 3 limited-time modes). A mode without matches is greyed out and cannot be
/// chosen. The rows of this model are the four buttons; `selected` says which one is chosen, so
/// a view never has to read the choice from a colour.
class PvPProfileFilterScript : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stats search holds its mode filter")
    Q_PROPERTY(bool totalSelected READ isTotalSelected NOTIFY selectionChanged)
    Q_PROPERTY(int squadValue READ getSquadValue NOTIFY selectionChanged)
    Q_PROPERTY(QColor totalTextColor READ totalTextColor NOTIFY selectionChanged)
public:
    // Colours as the design gives them, "#RRGGBBAA" (or "#RRGGBB").
    static constexpr const char* selectedBGColor = "#7F3899FF";
    static constexpr const char* enabledBGColor = "#543161FF";
    static constexpr const char* disabledBGColor = "#5E5E5EFF";
    static constexpr const char* enabledTextColor = "#FFFFFF";
    static constexpr const char* disabledTextColor = "#00000090";

    static constexpr int kSolo = 0;
    static constexpr int kDuos = 1;
    static constexpr int kSquads = 2;
    static constexpr int kLTM = 3;

    enum Role { LabelRole = Qt::UserRole + 1, AvailableRole, SelectedRole, BackgroundRole, TextColorRole };

    explicit PvPProfileFilterScript(QObject* parent = nullptr);

    /// `applyFiltering` is the owner's step that shows the block of the chosen mode.
    void init(std::function<void()> applyFiltering);
    /// Stores which modes have matches, greys out the others and selects "total".
    void reset(bool hasSolo, bool hasDuo, bool hasSquads, bool hasLTM);

    Q_INVOKABLE void totalFilterClicked();
    /// Chooses mode button `i`; a button whose mode has no matches cannot be chosen.
    Q_INVOKABLE void squadSelected(int i);

    [[nodiscard]] bool isTotalSelected() const { return m_totalSelected; }
    [[nodiscard]] int getSquadValue() const { return m_squadValue; }
    [[nodiscard]] bool isSoloSelected() const { return !m_totalSelected && m_squadValue == kSolo; }
    [[nodiscard]] bool isDuoSelected() const { return !m_totalSelected && m_squadValue == kDuos; }
    [[nodiscard]] bool isSquadsSelected() const { return !m_totalSelected && m_squadValue == kSquads; }
    [[nodiscard]] bool isLTMSelected() const { return !m_totalSelected && m_squadValue == kLTM; }
    [[nodiscard]] bool isAvailable(int i) const { return i >= 0 && i < 4 && m_available[size_t(i)]; }

    [[nodiscard]] QColor background(int i) const;
    [[nodiscard]] QColor textColor(int i) const;
    [[nodiscard]] QColor totalTextColor() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    /// A view chooses a mode button by setting its "selected" to true (as `squadSelected`).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void selectionChanged();

private:
    void select(bool total, int squad);

    std::function<void()> m_apply;
    std::array<bool, 4> m_available {};
    int m_squadValue = -1;
    bool m_totalSelected = true;
};

} // namespace lantern

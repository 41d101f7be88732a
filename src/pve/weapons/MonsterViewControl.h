#pragma once

#include "app/widgets/TitledTextViewControl.h"

#include <QSize>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class GearPictures;

/// The monster page: a titled-text detail page that also shows the enemy's picture in a frame,
/// and sizes its description box by the text's length and lines.
class MonsterViewControl : public lantern::TitledTextViewControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QString image READ image NOTIFY currentChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY currentChanged)
    Q_PROPERTY(QSize frameSize READ frameSize NOTIFY currentChanged)
    Q_PROPERTY(double textHeight READ textHeight NOTIFY currentChanged)
    Q_PROPERTY(double textWidth READ textWidth CONSTANT)
public:
    static constexpr double kTextWidth = 1030;
    static constexpr int kFramePadding = 10;
    static constexpr int kCharsPerLine = 60;
    static constexpr double kLineHeight = 80;
    static constexpr double kMinTextHeight = 160;

    MonsterViewControl(const GearPictures& pictures, Panel* tweener, QObject* parent = nullptr);

    /// Shows entry `index` of `texts` and opens the page.
    void load(int index, const std::vector<TitledText>& texts) override;
    /// Redraws the entry shown: title, description, picture and heights.
    void updateCurrent() override;
    /// The description box height: 80 per line or per 60 characters, whichever is more, at least 160.
    [[nodiscard]] static double getHeightForText(const QString& infoText);

    [[nodiscard]] QString image() const { return m_image; }
    [[nodiscard]] QSize imageSize() const { return m_imageSize; }
    [[nodiscard]] QSize frameSize() const { return m_imageSize + QSize(kFramePadding, kFramePadding); }
    [[nodiscard]] double textHeight() const { return m_textHeight; }
    [[nodiscard]] double textWidth() const { return kTextWidth; }

private:
    const GearPictures& m_pictures;
    QString m_image;
    QSize m_imageSize;
    double m_textHeight = kMinTextHeight;
};

} // namespace lantern

#pragma once

#include "pvp/cosmetics/Records.h"

#include <QImage>
#include <QString>
#include <optional>

namespace lantern {

/// The detail dialog as cards and the shop see it. A tapped card that shows its picture opens it
/// with that picture and its size, the address of the larger picture, the item (exactly one of
/// the two) and the Lego version's picture address; the shop tells it the shop's date.
class CosmeticDetailOpener {
public:
    virtual ~CosmeticDetailOpener() = default;
    virtual void Show(const QImage& sprite, double width, double height, const QString& featuredImage, bool isSale,
        bool isUpcoming, const QString& imgId, const std::optional<CosmeticsResponse>& cosmeticItem,
        const std::optional<CosmeticUpcoming>& upcomingItem, const QString& legoIcon)
        = 0;
    /// The date of the shop loaded last, against which a shop item's history is told.
    virtual void SetShopDate(const QString& date) = 0;
};

} // namespace lantern

#pragma once

namespace lantern {

/// The item shop's side of the push topic for shop updates: the one-time offer after a load and
/// the bell that switches the topic on and off. The notifications panel provides it.
class ShopNotifications {
public:
    virtual ~ShopNotifications() = default;
    /// Offers the topic, at most once per install and never when it is already on.
    virtual void ShowShopDialog() = 0;
    virtual void ToggleBRItemShopSub() = 0;
    [[nodiscard]] virtual bool isShopSubscribed() const = 0;
};

/// Until push messaging is there: no offer, and a bell that changes nothing.
class NoShopNotifications final : public ShopNotifications {
public:
    void ShowShopDialog() override { }
    void ToggleBRItemShopSub() override { }
    [[nodiscard]] bool isShopSubscribed() const override { return false; }
};

} // namespace lantern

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

/// What the shop holds: it forwards to the notifications panel once that is wired (the panel is
/// wired after the shop); until then, or without push messaging, no offer and a bell that changes
/// nothing.
class ShopNotificationsRelay final : public ShopNotifications {
public:
    void setTarget(ShopNotifications* target) { m_target = target; }
    void ShowShopDialog() override
    {
        if (m_target) m_target->ShowShopDialog();
    }
    void ToggleBRItemShopSub() override
    {
        if (m_target) m_target->ToggleBRItemShopSub();
    }
    [[nodiscard]] bool isShopSubscribed() const override { return m_target && m_target->isShopSubscribed(); }

private:
    ShopNotifications* m_target = nullptr;
};

} // namespace lantern

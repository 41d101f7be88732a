#pragma once

namespace lantern {

class ContactAppsScript;
class RateMeScript;
class SupporterTickerScript;
struct AdsWired;
struct CoreContext;

/// The engagement pieces, for the tests and any feature that adds to the menu's buttons.
struct LinksWired {
    RateMeScript& rate;
    SupporterTickerScript& ticker;
    ContactAppsScript& apps;
};

/// Wires the engagement pieces around the menus: the launch counter with the welcome dialog, the
/// rating prompt (the desktop's in-app question before the store page) and the chat and share
/// buttons; the supporters' ticker fed by the roster and the first-tier names; the apps-and-contacts
/// page "apps" with its menu entry in both modes.
LinksWired wireLinks(const CoreContext& core, const AdsWired& ads);

} // namespace lantern

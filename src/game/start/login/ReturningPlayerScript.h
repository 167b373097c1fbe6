#pragma once
#include <string>
#include <string_view>

namespace Kelvo {

/// The driver's way from a new device to a returning player's account: the consent, the terms, the first
/// tutorial's first lesson, and the veteran's account in place of the new one. A script goes on from there.
inline constexpr std::string_view kReturningPlayerScript = R"(wait "Your privacy"
tap "Consent"
wait "ACCEPT"
tap "ACCEPT"
wait "Drag and hold your thumb to aim at the walkers." 30s
player veteran
)";

/// From there, a veteran's account at the hub: past the first mission, at the top level, with five heroes and
/// nanobots to spend. A hero levels up to the player's level and no further, so every level above the first is
/// left to climb, on each hero in turn.
inline constexpr std::string_view kVeteranAccountScript = R"(server tutorial tutMission
server win 1 1
server give player level 39
server give heroes heroes.Kara.unlck 1
server give heroes heroes.Vex.unlck 1
server give heroes heroes.Mira.unlck 1
server give nanoBots nanoBots.nanobot2 6000
restart
hub
)";

/// The whole way from a new device to the veteran's account at the hub, going on with `more`.
inline std::string VeteranScript(std::string_view more = {}) {
    return std::string(kReturningPlayerScript) + std::string(kVeteranAccountScript) + std::string(more);
}

/// The first world's missions won up to that one, and the hub again after a restart.
inline std::string FirstWorldWonScript(int missions) {
    return "server win 1 " + std::to_string(missions) + "\nrestart\nhub\n";
}

/// From a restart to the screen of a mode of the hub: the hub's featured events can push the lower modes below the
/// fold, so the list scrolls before the tap on the mode's button.
inline std::string HubModeScript(std::string_view button, std::string_view screen) {
    return "restart\nhub\npass 2s\ndrag 540,900 540,1500 1s\npass 1s\n"
           "tap \"" +
           std::string(button) + "\"\nwait " + std::string(screen) + "\n";
}

/// From a restart to a store of the shop's stores tab, opened by its button (a "text" or Window.field target).
inline std::string ShopStoreScript(std::string_view button) {
    return "restart\nhub\npass 2s\ntap \"SHOP\"\nwait "
           "ShopScreen\npass "
           "1s\ntap \"STORES\"\npass 1s\ntap " +
           std::string(button) + "\nwait StoreDialog\npass 1s\n";
}

/// In an open store, the purchase of the slot of that price, confirmed, with the reward dialog closed.
inline std::string StorePurchaseScript(std::string_view price) {
    return "tap \"" + std::string(price) +
           "\"\nwait ConfirmStorePurchaseDialog\npass 1s\ntap ConfirmStorePurchaseDialog.m_BuyButton\nwait "
           "StoreRewardDialog\npass 1s\ntap StoreRewardDialog.m_CloseButton\npass 1s\n";
}

}  // namespace Kelvo

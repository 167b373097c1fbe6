#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the shop. The account has not won the mission that opens the shop: the first page shows
// the footer's notice of that, then opens the shop on the server's sheet for the next starts. Its tabs stay locked
// (grey, with their padlocks) over the gold tab, where a pack is declined and then paid at the phone's store; the
// last page closes the shop again. The offers and stores tabs open with a won mission, and a sheet's change reaches
// the game at its next start: the declined pack's page opens the two tabs with the account's first mission for the
// pages after it, and the store's last page locks them again, so that the unseen black market's badge does not lead
// the footer's shop button away from the gold tab on the later pages.
namespace Kelvo {

namespace {

constexpr const char* kShop = "tap \"SHOP\"\nwait ShopScreen\npass 1s\n";
constexpr const char* kPay = "tap \"€0.99\"\nwait \"Pretend store\"\npass 1s\n";

constexpr const char* kOpenTabs =
    "---\nsheet BottomButtonsConfig shopTabOffers value 1\nsheet BottomButtonsConfig shopTabStores value 1\n";
constexpr const char* kLockTabs =
    "---\nsheet BottomButtonsConfig shopTabOffers value 7\nsheet BottomButtonsConfig shopTabStores value 10\n";
constexpr const char* kStore = "tap \"STORES\"\npass 1s\ntap \"BLACK MARKET\"\nwait StoreDialog\npass 1s\n";
constexpr const char* kConfirm = "tap \"600\"\nwait ConfirmStorePurchaseDialog\npass 1s\n";

std::string Then(const std::string& more) { return kShop + more; }

const WindowPageRegistration g_ShopPages[] = {
    {"window-shop-locked", "windows-menu",
     "tap \"SHOP\"\nwait GameModeLockedDialog\npass 1s\n---\nsheet BottomButtonsConfig shop value 0\n"},
    {"window-shop-gold", "windows-menu", kShop},
    {"window-purchase-failed", "windows-menu",
     Then(std::string(kPay) + "tap \"Decline\"\nwait PurchaseFailedDialog\npass 1s\n" + kOpenTabs)},
    {"window-shop-offers", "windows-menu", Then("tap \"OFFERS\"\npass 1s\n")},
    {"window-shop-stores", "windows-menu", Then("tap \"STORES\"\npass 1s\n")},
    {"window-store-locked", "windows-menu",
     Then("tap \"STORES\"\npass 1s\ntap \"After the events unlock\"\nwait StoreLockedDialog\npass 1s\n")},
    {"window-store-dialog", "windows-menu", Then(kStore)},
    {"window-store-confirm", "windows-menu", Then(std::string(kStore) + kConfirm)},
    {"window-store-restock", "windows-menu",
     Then(std::string(kStore) + "tap StoreDialog.m_RestockButton\nwait StoreRestockDialog\npass 1s\n")},
    {"window-store-reward", "windows-menu",
     Then(std::string(kStore) + kConfirm + "tap ConfirmStorePurchaseDialog.m_BuyButton\nwait StoreRewardDialog\n" +
          "pass 2s\n" + kLockTabs)},
    {"window-vip-info", "windows-menu", Then("tap GoldShopTabGui.m_VipButton\nwait VipInfoDialog\npass 1s\n")},
    {"window-purchase-successful", "windows-menu",
     Then(std::string(kPay) + "tap \"Pay €0.99\"\nwait PurchaseSuccessfulDialog\npass 3s\n" +
          "---\nsheet BottomButtonsConfig shop value 4\n")},
};

}  // namespace

}  // namespace Kelvo

#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the shop. The account has not won the mission that opens the shop: the first page shows
// the footer's notice of that. Every other page opens the shop on the server's sheet before the game starts, and
// locks it again after its picture, so that each page stands alone. The pages of the gold tab leave the other tabs
// locked (grey, with their padlocks), where a pack is declined or paid at the phone's store; the pages of the offers
// and the stores open those two tabs with the first mission, which they give the account, and lock them again after,
// so that the unseen black market's badge never leads the footer's shop button away from the gold tab. A badge of
// theirs may open the shop on the tab a page asks for, whose button then shows no label to tap.
namespace Kelvo {

namespace {

constexpr const char* kOpenShop = "sheet BottomButtonsConfig shop value 0\n";
constexpr const char* kOpenTabs =
    "sheet BottomButtonsConfig shopTabOffers value 1\nsheet BottomButtonsConfig shopTabStores value 1\nserver win 1 "
    "1\n";
constexpr const char* kToShop =
    "wait GameModesScreen 30s\nwait no LoadingOverlay 30s\npass 2s\ntap \"SHOP\"\nwait ShopScreen\npass 1s\n";
constexpr const char* kLockShop =
    "---\nsheet BottomButtonsConfig shop value 4\nsheet BottomButtonsConfig shopTabOffers value 7\n"
    "sheet BottomButtonsConfig shopTabStores value 10\n";

constexpr const char* kPay = "tap \"€0.99\"\nwait \"Pretend store\"\npass 1s\n";
constexpr const char* kStore = "tap \"STORES\" if shown\npass 1s\ntap \"BLACK MARKET\"\nwait StoreDialog\npass 1s\n";
constexpr const char* kConfirm = "tap \"600\"\nwait ConfirmStorePurchaseDialog\npass 1s\n";
constexpr auto kStart = WindowPage::From::Start;

/// The shop's gold tab, the other tabs locked.
std::string GoldPage(const std::string& steps) { return std::string(kOpenShop) + kToShop + steps + kLockShop; }
/// The shop with the offers and the stores open.
std::string TabsPage(const std::string& steps) {
    return std::string(kOpenShop) + kOpenTabs + kToShop + steps + kLockShop;
}

const WindowPageRegistration g_ShopPages[] = {
    {"window-shop-locked", "windows-menu", "tap \"SHOP\"\nwait GameModeLockedDialog\npass 1s\n"},
    {"window-shop-gold", "windows-menu", GoldPage(""), kStart},
    {"window-purchase-failed", "windows-menu",
     GoldPage(std::string(kPay) + "tap \"Decline\"\nwait PurchaseFailedDialog\npass 1s\n"), kStart},
    {"window-shop-offers", "windows-menu", TabsPage("tap \"OFFERS\" if shown\npass 1s\n"), kStart},
    {"window-shop-stores", "windows-menu", TabsPage("tap \"STORES\" if shown\npass 1s\n"), kStart},
    {"window-store-locked", "windows-menu",
     TabsPage("tap \"STORES\" if shown\npass 1s\ntap \"After the events unlock\"\nwait StoreLockedDialog\npass 1s\n"),
     kStart},
    {"window-store-dialog", "windows-menu", TabsPage(kStore), kStart},
    {"window-store-confirm", "windows-menu", TabsPage(std::string(kStore) + kConfirm), kStart},
    {"window-store-restock", "windows-menu",
     TabsPage(std::string(kStore) + "tap StoreDialog.m_RestockButton\nwait StoreRestockDialog\npass 1s\n"), kStart},
    {"window-store-reward", "windows-menu",
     TabsPage(std::string(kStore) + kConfirm +
              "tap ConfirmStorePurchaseDialog.m_BuyButton\nwait StoreRewardDialog\npass 2s\n"),
     kStart},
    {"window-vip-info", "windows-menu", GoldPage("tap GoldShopTabGui.m_VipButton\nwait VipInfoDialog\npass 1s\n"),
     kStart},
    {"window-purchase-successful", "windows-menu",
     GoldPage(std::string(kPay) + "tap \"Pay €0.99\"\nwait PurchaseSuccessfulDialog\npass 3s\n"), kStart},
};

}  // namespace

}  // namespace Kelvo

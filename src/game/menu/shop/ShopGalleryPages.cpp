#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the shop. The account has not won the mission that opens the shop: the first page shows
// the footer's notice of that, then opens the shop on the server's sheet for the next starts. Its tabs stay locked
// (grey, with their padlocks) over the gold tab, where a pack is declined and then paid at the phone's store; the
// last page closes the shop again.
namespace Kelvo {

namespace {

constexpr const char* kShop = "tap \"SHOP\"\nwait ShopScreen\npass 1s\n";
constexpr const char* kPay = "tap \"€0.99\"\nwait \"Pretend store\"\npass 1s\n";

std::string Then(const std::string& more) { return kShop + more; }

const WindowPageRegistration g_ShopPages[] = {
    {"window-shop-locked", "windows-menu",
     "tap \"SHOP\"\nwait GameModeLockedDialog\npass 1s\n---\nsheet BottomButtonsConfig shop value 0\n"},
    {"window-shop-gold", "windows-menu", kShop},
    {"window-purchase-failed", "windows-menu",
     Then(std::string(kPay) + "tap \"Decline\"\nwait PurchaseFailedDialog\npass 1s\n")},
    {"window-purchase-successful", "windows-menu",
     Then(std::string(kPay) + "tap \"Pay €0.99\"\nwait PurchaseSuccessfulDialog\npass 3s\n" +
          "---\nsheet BottomButtonsConfig shop value 4\n")},
};

}  // namespace

}  // namespace Kelvo

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the shop: the gold tab as the footer opens it, a tab still to come, and both ends of a
// gold purchase at the phone's store (declined, then paid).
namespace Kelvo {

namespace {

constexpr const char* kShop = "tap \"SHOP\"\nwait ShopScreen\npass 1s\n";

std::string Then(const std::string& more) { return kShop + more; }

const WindowPageRegistration g_ShopPages[] = {
    {"window-shop-gold", "windows-menu", kShop},
    {"window-shop-stores", "windows-menu", Then("tap \"STORES\"\npass 1s\n")},
    {"window-purchase-failed", "windows-menu",
     Then("tap \"€0.99\"\nwait \"Pretend store\"\npass 1s\ntap \"Decline\"\nwait PurchaseFailedDialog\npass 1s\n")},
    {"window-purchase-successful", "windows-menu",
     Then("tap \"€0.99\"\nwait \"Pretend store\"\npass 1s\ntap \"Pay €0.99\"\nwait PurchaseSuccessfulDialog\npass "
          "3s\n")},
};

}  // namespace

}  // namespace Kelvo

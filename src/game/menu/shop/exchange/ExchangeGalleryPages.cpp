#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the exchange, opened as the menu's free-spin shortcut opens it: the account has not won the
// mission that opens the tab. The first visit shows the exchange's explanation, which the other pages close when
// they are drawn first; the last page spends the day's free spin, which leaves only more bucks for the pages after it.
namespace Kelvo {

namespace {

constexpr const char* kOpen =
    "exchange open\nwait ShopScreen\npass 1s\ntap ExchangeInfoDialog.m_CloseButton if shown\npass 1s\n";

const WindowPageRegistration g_ExchangePages[] = {
    {"window-exchange-info", "windows-menu", "exchange open\nwait ExchangeInfoDialog\npass 1s\n"},
    {"window-shop-exchange", "windows-menu", kOpen},
    {"window-spinning-reward", "windows-menu",
     std::string(kOpen) + "tap \"SPIN\"\nwait SpinningRewardDialog 10s\npass 2s\n"},
};

}  // namespace

}  // namespace Kelvo

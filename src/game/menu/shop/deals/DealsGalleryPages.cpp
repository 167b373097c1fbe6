#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the deals tab and the daily-gold plans, opened as the game's shortcuts open them: the
// account has not won the missions that open the shop and its deals.
namespace Kelvo {

namespace {

const WindowPageRegistration g_DealsPages[] = {
    {"window-shop-deals", "windows-menu", "deals open 0\nwait ShopScreen\npass 2s\n"},
    {"window-shop-deals-weekly", "windows-menu", "deals open 1\nwait ShopScreen\npass 2s\n"},
    {"window-daily-gold-info", "windows-menu", "deals daily-gold-info\nwait DailyGoldInfoDialog\npass 1s\n"},
};

}  // namespace

}  // namespace Kelvo

#include "game/start/gallery/WindowPage.h"

// The gallery's page of the alien gift: a gift for gold, as its record in the offers tab opens it, with its price
// beside the struck-through one. Closing the dialog forfeits the offer, so the page leaves nothing spent.
namespace Kelvo {

namespace {

constexpr const char* kGoldGift =
    "server give alienGiftDraw premium 1\nalien-gift open\nwait AlienGiftDialog\nwait AlienGiftDialog.m_GoldButton "
    "10s\npass 2s\n---\ntap AlienGiftDialog.m_CloseButton\npass 1s\n";

const WindowPageRegistration g_AlienGiftPages[] = {
    {"window-alien-gift", "windows-menu", kGoldGift},
};

}  // namespace

}  // namespace Kelvo

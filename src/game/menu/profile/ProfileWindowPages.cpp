#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the player's own windows, reached from the settings as a returning player reaches them.
namespace Kelvo {

namespace {

constexpr const char* kGiftCode =
    "tap HeaderWidget.m_SettingsButton\nwait SettingsDialog\npass 1s\ntap \"REDEEM CODE\"\nwait GiftCodeDialog\n"
    "pass 1s\n";

const WindowPageRegistration g_ProfilePages[] = {
    {"window-gift-code", "windows-menu", kGiftCode},
    {"window-gift-code-refused", "windows-menu",
     std::string(kGiftCode) + "tap GiftCodeDialog.m_InputField\ntype \"AB C123\"\npass 1s\n"},
};

}  // namespace

}  // namespace Kelvo

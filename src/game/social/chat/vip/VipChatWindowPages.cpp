#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the VIP chat. The operators grant the chat from the first VIP level for the page, and take
// it back to its own level after, so that the account stays as it was made.
namespace Kelvo {

namespace {

constexpr const char* kGrant = "sheet VipOneTimeConfig vipChat vipLevel 0\nwait GameModesScreen 30s\npass 2s\n";
constexpr const char* kTakeBack = "sheet VipOneTimeConfig vipChat vipLevel 7\n";

const WindowPageRegistration g_VipChatPages[] = {
    {"window-vip-chat-explained", "windows-menu",
     "vip-chat open\nwait VipChatExplainedDialog\npass 1s\n---\ntap VipChatExplainedDialog.m_CloseButton\npass 1s\n"},
    {"window-vip-chat", "windows-menu",
     std::string(kGrant) +
         "vip-chat open\nwait VipChatDialog\nwait ready VipChatDialog.m_ChatButton 30s\npass 2s\n"
         "tap VipChatDialog.m_ChatButton\n"
         "pass 1s\ntype \"Anyone up for a titan tonight?\"\ntap \"Done\"\nwait \"Anyone up for a titan tonight?\" 10s\n"
         "pass 1s\n---\n"
         "tap VipChatDialog.m_CloseButton\npass 1s\n" +
         kTakeBack,
     WindowPage::From::Start},
};

}  // namespace

}  // namespace Kelvo

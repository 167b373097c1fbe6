#include "game/social/alliances/gallery/AllianceGallerySteps.h"
#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the player's own windows, reached from the header and the settings as a returning player
// reaches them.
namespace Kelvo {

namespace {

constexpr const char* kGiftCode =
    "tap HeaderWidget.m_SettingsButton\nwait SettingsDialog\npass 1s\ntap \"REDEEM CODE\"\nwait GiftCodeDialog\n"
    "pass 1s\n";

// What the messages of the inbox's pages say, as the game's own messages would.
constexpr const char* kSuppliesText = "The quartermaster sends gold for the week ahead. Spend it well.";
constexpr const char* kPatrolText = "Walkers gather at the overpass again. Keep your heroes ready.";
constexpr const char* kOrdersText =
    "Hold the streets until the convoy is through. Your share of the supplies waits below.";

constexpr const char* kProfile = "tap HeaderWidget.m_ProfileButton\nwait ProfileDialog\npass 1s\n";

/// The player joins an alliance of generated members, with the social pages open from the first mission, and comes
/// back to the hub for the profile; after the page the alliance is left and both go back as they were.
const std::string kProfileInAlliance =
    std::string("sheet BottomButtonsConfig socialButtons value 1\n") + AllianceGallerySteps::kOpen +
    AllianceGallerySteps::kJoin + "back\nwait GameModesScreen\npass 1s\n" + kProfile +
    "wait \"Online 2/5\" 10s\npass 1s\n---\ntap ProfileDialog.m_CloseButton\npass 1s\ntap \"ALLIANCE\"\n"
    "wait AllianceScreen\npass 1s\n" +
    AllianceGallerySteps::kLeave + AllianceGallerySteps::kClose + "sheet BottomButtonsConfig socialButtons value 6\n";

const WindowPageRegistration g_ProfilePages[] = {
    {"window-profile", "windows-menu", kProfile},
    {"window-profile-alliance", "windows-menu", kProfileInAlliance, WindowPage::From::Start},
    // Each message is opened before the page ends, so the header's badge stays off for the pages after.
    {"window-profile-inbox", "windows-menu",
     std::string("server message \"Supplies from HQ\" Hard:50 text \"") + kSuppliesText +
         "\"\nserver message \"Patrol report\" text \"" + kPatrolText + "\"\npass 9s\n" + kProfile +
         "---\ntap \"Supplies from HQ\"\nwait InboxMessageDialog\npass 1s\ntap InboxMessageDialog.m_CloseButton\npass "
         "1s\n"
         "tap \"Patrol report\"\nwait InboxMessageDialog\n"},
    {"window-inbox-message", "windows-menu",
     std::string("server message \"Orders from HQ\" Hard:20 text \"") + kOrdersText + "\"\npass 9s\n" + kProfile +
         "tap \"Orders from HQ\"\nwait InboxMessageDialog\npass 1s\n"},
    {"window-change-name", "windows-menu",
     std::string(kProfile) + "tap \"CHANGE NAME\"\nwait ChangeNameDialog\npass 1s\n"
                             "tap ChangeNameDialog.m_InputField\ntype \"Quartermaster\"\npass 1s\n"},
    {"window-player-xp", "windows-menu",
     std::string(kProfile) + "tap ProfileTab.m_PlayerLevelButton\nwait PlayerXpDialog\npass 1s\n"},
    {"window-change-portrait", "windows-menu",
     std::string(kProfile) + "tap ProfileTab.m_ChangeAvatarButton\nwait ChangePortraitDialog\npass 1s\n"},
    {"window-gift-code", "windows-menu", kGiftCode},
    {"window-gift-code-refused", "windows-menu",
     std::string(kGiftCode) + "tap GiftCodeDialog.m_InputField\ntype \"AB C123\"\npass 1s\n"},
};

}  // namespace

}  // namespace Kelvo

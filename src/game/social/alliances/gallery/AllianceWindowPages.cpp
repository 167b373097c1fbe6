/*
 * Registers the gallery's pages of the alliance windows, each a script put together from shared
 * pieces. The part before the line of three dashes leads to the window to be pictured, and the
 * part after it puts the account and the changed config values back. Pieces can be joined only
 * where one ends on the screen that the next one expects: kFound needs the search screen, kManage
 * the filled create form, kLeave the alliance screen and kLeaveOwnPage the alliance's own page. A
 * new page has to undo in its second half whatever its first half opened, joined, founded or made
 * fail.
 */
#include <string>

#include "game/social/alliances/gallery/AllianceGallerySteps.h"
#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the alliance windows.
namespace Kelvo {

namespace {

using namespace AllianceGallerySteps;

// Short name for the starting point that all pages below share; kOpen leads from there to the
// search screen.
constexpr auto kStart = WindowPage::From::Start;

/// The create screen's form, filled in.
constexpr const char* kTypeName =
    "tap AllianceCreateScreen.m_NameField\ntype \"Gallery Guard\"\ntap AllianceCreateScreen.m_TagField\n"
    "type \"GALG\"\n";
/// The gold that founding an alliance costs, given before the page: the founding spends it, so that the page runs
/// alone and the account ends it as it began.
constexpr const char* kFoundingGold = "server give wallet hard 200\n";
// Goes from the search screen to the empty create form and founds nothing yet, so pages that stop
// there need no gold and have no alliance to leave.
constexpr const char* kFound = "tap \"FOUND ALLIANCE\"\nwait AllianceCreateScreen\npass 1s\n";
/// The player founds an alliance and opens its manage screen from the head of the alliance's own page; after the
/// page the alliance is left, and so dissolved.
constexpr const char* kManage =
    "tap \"FOUND\"\nwait AllianceScreen 30s\npass 2s\ntap AllianceInfoGuiRecord.m_Button\nwait AllianceDetailScreen\n"
    "pass 1s\ntap AllianceSettingsGuiRecord.m_SettingsPart\nwait AllianceManageScreen\npass 1s\n";
// Steps back from the manage screen to the alliance's own page, which is where kLeaveOwnPage finds
// its LEAVE button. Following it with kLeave instead would look for the info card of the alliance
// screen, which isn't the screen shown then.
constexpr const char* kUnmanage = "back\nwait AllianceDetailScreen\npass 1s\n";
/// The shop's stores tab, open for the page from the first mission and closed again after.
constexpr const char* kShopStores =
    "sheet BottomButtonsConfig shop value 0\nsheet BottomButtonsConfig shopTabStores value 1\n";
// Puts both values that kShopStores lowered back, the shop to 4 and the stores tab to 10. It
// stands last in its page, after kClose, so that the shop changes enclose the alliance ones.
constexpr const char* kShopStoresClosed =
    "sheet BottomButtonsConfig shop value 4\nsheet BottomButtonsConfig shopTabStores value 10\n";

// Each entry starts with a std::string, because two plain character pointers can't be added.
// kLeave is an inline string from the header included above, so it is initialised before this
// array reads it. Which ending fits depends on the state after the picture: a page that only
// looked at the search ends with kClose, one that joined leaves first, and one that founded gets
// its gold before kOpen. The leave page taps the dialog's own button, so it needs no kLeave. Pages
// that make a server call fail allow that error code and clear the failure before they go on.
const WindowPageRegistration g_AlliancePages[] = {
    {"window-alliance-joined", "windows-menu",
     std::string(kOpen) +
         "tap \"JOIN\"\nwait AllianceScreen\nwait AllianceJoinedDialog\npass 1s\n---\n"
         "tap AllianceJoinedDialog.m_CloseButton\npass 1s\n" +
         kLeave + kClose,
     kStart},
    {"window-alliance-leave", "windows-menu",
     std::string(kOpen) + kJoin + kOwnPage +
         "tap \"LEAVE\"\nwait AllianceLeaveConfirmDialog\npass 1s\n---\n"
         "tap AllianceLeaveConfirmDialog.m_LeaveButton\npass 2s\n" +
         kClose,
     kStart},
    {"window-alliance-search", "windows-menu", std::string(kOpen) + "---\n" + kClose, kStart},
    {"window-alliance-search-apply", "windows-menu",
     std::string(kOpen) +
         "tap AllianceSearchScreen.m_JoinTypeRightButton\ntap AllianceSearchScreen.m_Search\n"
         "wait \"Last Light [LSTL]\" 10s\npass 1s\n---\n" +
         kClose,
     kStart},
    {"window-alliance-full", "windows-menu",
     std::string(kOpen) +
         "tap \"Night Shift [NGHT]\"\nwait AllianceDialog\nwait \"Jens Ott\" 10s\nserver fail joinalliance 4110\n"
         "allow \"4110\"\ntap AllianceDialog.m_Button\nwait \"The alliance is full.\" 10s\nwait \"Jens Ott\" 10s\n"
         "pass 1s\n---\nserver clear\ntap AllianceDialog.m_CloseButton\npass 1s\n" +
         kClose,
     kStart},
    {"window-alliance-detail", "windows-menu",
     std::string(kOpen) +
         "tap \"Night Shift [NGHT]\"\nwait AllianceDialog\nwait \"Jens Ott\" 10s\npass 1s\n---\n"
         "tap AllianceDialog.m_CloseButton\npass 1s\n" +
         kClose,
     kStart},
    {"window-alliance-create", "windows-menu",
     std::string(kOpen) + std::string(kFound) + kTypeName + "pass 1s\n---\nback\n" + kClose, kStart},
    {"window-alliance-emblems", "windows-menu",
     std::string(kOpen) + kFound +
         "tap AllianceCreateScreen.m_EmblemButton\nwait AllianceSelectEmblemDialog\npass 1s\n---\n"
         "tap AllianceSelectEmblemDialog.m_CloseButton\npass 1s\nback\n" +
         kClose,
     kStart},
    {"window-alliance-countries", "windows-menu",
     std::string(kOpen) + kFound +
         "tap AllianceCreateScreen.m_BrowseCountry\nwait AllianceSelectCountryDialog\npass 1s\n---\n"
         "tap AllianceSelectCountryDialog.m_CloseButton\npass 1s\nback\n" +
         kClose,
     kStart},
    {"window-alliance", "windows-menu",
     std::string(kOpen) + kJoin + "wait ready \"CHAT\"\npass 1s\n---\n" + kLeave + kClose, kStart},
    {"window-alliance-own-page", "windows-menu",
     std::string(kOpen) + kJoin +
         "tap AllianceInfoGuiRecord.m_Button\nwait AllianceDetailScreen\nwait \"Leader\" 10s\npass 1s\n---\n"
         "tap AllianceDetailScreen.m_CloseButton\nwait AllianceScreen\npass 1s\n" +
         kLeave + kClose,
     kStart},
    {"window-alliance-store", "windows-menu",
     std::string(kOpen) + kJoin +
         "tap \"STORE\"\nwait StoreDialog\nwait \"ALLIANCE STORE\" 10s\npass 1s\n---\n"
         "tap StoreDialog.m_CloseButton\nwait no StoreDialog 10s\npass 1s\n" +
         kLeave + kClose,
     kStart},
    {"window-alliance-member-card", "windows-menu",
     std::string(kOpen) + kJoin + kOwnPage +
         "wait \"Jens Ott\" 10s\npass 1s\ntap \"Jens Ott\"\nwait AllianceMemberManageDialog\n"
         "pass 1s\n---\nback\npass 1s\n" +
         kLeaveOwnPage + kClose,
     kStart},
    {"window-alliance-manage", "windows-menu",
     std::string(kFoundingGold) + kOpen + kFound + kTypeName + kManage + "---\n" + kUnmanage + kLeaveOwnPage + kClose,
     kStart},
    {"window-alliance-join-requests", "windows-menu",
     std::string(kFoundingGold) + kOpen + kFound + kTypeName + kManage + "tap \"JOIN REQUESTS\"\npass 1s\n---\n" +
         kUnmanage + kLeaveOwnPage + kClose,
     kStart},
    // A player's request to join, as its leader sees it with the buttons that take the player in or turn it away.
    {"window-alliance-join-request-card", "windows-menu",
     std::string(kFoundingGold) + kOpen + kFound + kTypeName + kManage +
         "server applicant \"Mara Quill\" 12\ntap \"JOIN REQUESTS\"\nwait \"Mara Quill\" 40s\npass 1s\n---\n" +
         kUnmanage + kLeaveOwnPage + kClose,
     kStart},
    {"window-alliance-inform-everyone", "windows-menu",
     std::string(kFoundingGold) + kOpen + kFound + kTypeName + kManage + "tap \"TO EVERYONE\"\npass 1s\n---\n" +
         kUnmanage + kLeaveOwnPage + kClose,
     kStart},
    {"window-alliance-input-error", "windows-menu",
     std::string(kFoundingGold) + kOpen + kFound + kTypeName + kManage +
         "server fail changeallianceautojoin 4105\nallow \"4105\"\ntap AllianceSettingsTab.m_AutoJoinToggle\n"
         "wait AllianceInputErrorDialog 10s\npass 1s\n---\nserver clear\ntap AllianceInputErrorDialog.m_CloseButton\n"
         "pass 1s\n" +
         kUnmanage + kLeaveOwnPage + kClose,
     kStart},
    {"window-alliance-not-in-alliance", "windows-menu",
     std::string(kShopStores) + kOpen +
         "back\nwait GameModesScreen\npass 1s\ntap \"SHOP\"\nwait ShopScreen\npass 1s\ntap \"STORES\"\npass 1s\n"
         "tap \"ALLIANCE STORE\"\nwait NotInAllianceDialog\npass 1s\n---\n" +
         kCloseDialog + kClose + kShopStoresClosed,
     kStart},
    {"window-alliance-levels", "windows-menu",
     std::string(kFoundingGold) + kOpen + kFound + kTypeName +
         "tap \"FOUND\"\nwait AllianceScreen 30s\npass 2s\ntap AllianceInfoGuiRecord.m_LevelButton\nwait "
         "AllianceLevelDialog\n"
         "pass 1s\n---\ntap AllianceLevelDialog.m_CloseButton\npass 1s\n" +
         kLeave + kClose,
     kStart},
};

}  // namespace

}  // namespace Kelvo

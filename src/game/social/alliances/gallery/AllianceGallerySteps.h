#pragma once
#include <string>

// The steps that the gallery's alliance pages share. The operators open alliances with the first mission for the
// page and close them again after, and an alliance joined for a page is left again, so that the account stays as
// it was made.
namespace Kelvo::AllianceGallerySteps {

/// From the start to the search screen, alliances open: the first mission is won here too, so that a page also runs
/// alone.
inline constexpr const char* kOpen =
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 1\nserver win 1 1\nwait GameModesScreen 30s\n"
    "pass 2s\n"
    "tap \"ALLIANCE\"\nwait AllianceSearchScreen\npass 2s\n";
inline constexpr const char* kClose = "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 15\n";
/// A join now is welcomed in a dialog, closed here.
inline constexpr const char* kJoin =
    "tap \"JOIN\"\nwait AllianceScreen\nwait AllianceJoinedDialog\npass 1s\ntap AllianceJoinedDialog.m_CloseButton\n"
    "pass 1s\n";
/// The alliance screen's card opens the alliance's own page, with its members.
inline constexpr const char* kOwnPage = "tap AllianceInfoGuiRecord.m_Button\nwait AllianceDetailScreen\npass 1s\n";
/// Leaving, from the alliance's own page, is confirmed.
inline constexpr const char* kLeaveOwnPage =
    "tap \"LEAVE\"\nwait AllianceLeaveConfirmDialog\npass 1s\ntap AllianceLeaveConfirmDialog.m_LeaveButton\npass 2s\n";
/// Leaving from the alliance screen.
inline const std::string kLeave = std::string(kOwnPage) + kLeaveOwnPage;
inline constexpr const char* kCloseDialog = "back\npass 1s\n";

/// An activity of the alliance screen: the button that opens it, its screen, and the time the screen takes to fill.
struct Activity {
    const char* button;
    const char* screen;
    const char* settle;
};

/// A page of an activity's windows: the player joins an alliance of generated members and opens the activity,
/// `steps` lead to the window, `backs` close it after the picture, and the player leaves the alliance again.
std::string ActivityPage(const Activity& activity, const std::string& steps, const std::string& backs = {});

}  // namespace Kelvo::AllianceGallerySteps

/*
 * Registers a table of scripted pages, each made of a name, a group, a text of steps and, for the
 * event pages, an explicit starting point. The constants and helpers above the table hold the
 * shared stretches of those scripts and are joined as plain strings, so a stretch works only from
 * the screen the one before it leaves open. Steps stand one to a line. Those before a "---" line
 * lead to the picture, and those after it put back what the page changed. Since a script finds
 * buttons by label or field name, renaming either in the menu means changing the steps here too.
 */
#include "game/social/alliances/gallery/AllianceGallerySteps.h"
#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the menu's windows, each reached as a returning player reaches it. The pages that win
// or unlock something come last, so that the pages before them show the account as it was made.
namespace Kelvo {

namespace {

// Like every stretch here it ends with a line break, because the joining adds none: without it the
// next step would run on from "pass 1s" in the same line.
constexpr const char* kMap = "tap \"CAMPAIGN\"\nwait CampaignScreen\npass 1s\n";
// Opens the first mission's dialog by command rather than by taps through the map. The offline
// pages start here too, as they need the dialog's "PLAY" button to run into the stopped server.
constexpr const char* kMissionDialog = "campaign dialog 1\nwait CampaignDialog\npass 1s\n";
// Leaves the hero list open, so a stretch that follows can tap a hero by name or the lab's button.
constexpr const char* kHeroes = "tap \"HEROES\"\nwait HeroSelectScreen\npass 1s\n";
// Repeats the steps of kHeroes before tapping the hero, since two character constants can't be
// joined at compile time. A change in the way to the hero list belongs in both.
constexpr const char* kNolan =
    "tap \"HEROES\"\nwait HeroSelectScreen\npass 1s\ntap \"Nolan\"\nwait HeroUpgradeScreen\npass 1s\n";
// The kinetic catalyst of the second tier, picked where its card stands, whatever the count on it.
constexpr const char* kFused =
    "tap CatalystLabButton.m_Button\nwait CatalystLabDialog\npass 1s\nhold 266,1420 0.05s\npass 1s\ntap \"FUSE\"\n"
    "wait RewardDialog\npass 2s\n";
// Works only straight after kFused, which ends with the fused card on show in RewardDialog.
constexpr const char* kCardOpened = "tap \"Kinetic Catalyst II\"\nwait UseCardDialog\npass 1s\n";
// Ends with DownloadDialog open and unanswered. The progress and error pages go on from there by
// tapping its download button.
constexpr const char* kDownloadAsked = "download ask 48.5\nwait DownloadDialog\npass 1s\n";
// The operators open the live events with the first mission, which the account has won by then, and close them
// again after each page.
constexpr const char* kEventsOpened =
    "sheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 1\nwait GameModesScreen 30s\npass 2s\n";
// The hub's featured events can push the lower modes below the fold: the list scrolls first.
constexpr const char* kEvents = "drag 540,900 540,1500 1s\npass 1s\ntap \"EVENTS\"\nwait EventsScreen\npass 2s\n";
// Needs the events screen open, so it is passed through EventsPage, which puts kEvents in front.
// The rules, tiers and ranks pages add their own tap to it.
constexpr const char* kEventDialog = "tap \"ZOMBIE HUNT\"\nwait EventDialog\npass 2s\n";
// Writes the same field as kEventsOpened, taking it from 1 back to 14. kAllianceEventsClosed
// writes that 14 as well, so the two must stay equal.
constexpr const char* kEventsClosed = "sheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 14\n";
// The progress pop-up over the hub, gone again before the next page.
constexpr const char* kEventProgress =
    "events progress\nwait EventProgressOverlay\npass 0.6s\n---\nwait no EventProgressOverlay 6s\n";

// An alliance event's dialog: the alliances opened too, and a generated alliance joined for the boards and left
// after, so that the account stays as it was made.
constexpr const char* kAllianceEventsOpened =
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 1\n"
    "sheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 1\nwait GameModesScreen 30s\npass 2s\n";
// Undoes both writes of kAllianceEventsOpened, the last one first: the events go back to 14, then
// the alliances to 15. A field added to the opening needs its line here, or the change outlasts
// the page.
constexpr const char* kAllianceEventsClosed =
    "sheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 14\n"
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 15\n";
// Starts and ends on the hub. The joined dialog is closed before "PLAY" is tapped, and that tap is
// needed because kAllianceEventDialog begins by dragging the hub's list.
constexpr const char* kJoinAlliance =
    "tap \"ALLIANCE\"\nwait AllianceSearchScreen\npass 2s\ntap \"JOIN\"\nwait AllianceScreen\n"
    "wait AllianceJoinedDialog\npass 1s\ntap AllianceJoinedDialog.m_CloseButton\npass 1s\ntap \"PLAY\"\n"
    "wait GameModesScreen 30s\npass 1s\n";
// Takes the same way as kEvents and then opens the alliance event, so a change to the drag or the
// waits there applies here too. It doesn't need a joined alliance: window-event-alliance-none uses
// it without one.
constexpr const char* kAllianceEventDialog =
    "drag 540,900 540,1500 1s\npass 1s\ntap \"EVENTS\"\nwait EventsScreen\npass 2s\ntap \"ALLIANCE HUNT\"\n"
    "wait EventDialog\npass 3s\n";
// Begins by closing EventDialog, which the picture leaves open. This string is built at start-up
// and must stay above g_MenuPages: objects in one file are initialized in the order they are
// defined, and the table's rows read it through AllianceEventPage.
const std::string kLeaveAlliance =
    "tap EventDialog.m_CloseButton\npass 1s\ntap \"ALLIANCE\"\nwait AllianceScreen\npass 1s\n" +
    AllianceGallerySteps::kLeave;

// Takes the second part as a string so that + has a string to work on, as two character pointers
// can't be added. Where a row joins two constants first, it wraps one in std::string for the same
// reason.
std::string Then(const char* start, const std::string& more) { return start + more; }
// The given steps run with the alliance event's dialog open, and the picture follows them.
// Afterwards the alliance is left before the sheet values go back, because leaving goes through
// the "ALLIANCE" button, whose unlock mission is one of those values.
std::string AllianceEventPage(const std::string& steps) {
    return std::string(kAllianceEventsOpened) + kJoinAlliance + kAllianceEventDialog + steps + "---\n" +
           kLeaveAlliance + kAllianceEventsClosed;
}
// The given steps run on the open events screen, and an empty text pictures that screen as it
// opens. The "---" is written here, so a page with its own tidying after the picture can't use
// this helper. CycleDialogPage and the token page therefore build their scripts themselves.
std::string EventsPage(const std::string& steps) {
    return std::string(kEventsOpened) + kEvents + steps + "---\n" + kEventsClosed;
}
// A cycle's dialog from its banner on the events screen, closed again after the picture.
std::string CycleDialogPage(const std::string& banner, const std::string& dialog, const char* wait) {
    // The extra wait comes before the tap on the banner, and it must be empty or end with a line
    // break, or the tap would become part of its line. With "PrimaryEventCycleBannerGui" the step
    // reads "tap PrimaryEventCycleBannerGui.m_DetailsButton". The dialog's name serves twice, to
    // wait for it and to close it.
    return std::string(kEventsOpened) + kEvents + wait + "tap " + banner + ".m_DetailsButton\nwait " + dialog +
           "\npass 3s\n---\ntap " + dialog + ".m_CloseButton\npass 1s\n" + kEventsClosed;
}
// Every event page passes this, while the other rows leave the starting point to its default. The
// openings of the event pages accordingly wait for GameModesScreen themselves, for up to 30
// seconds.
constexpr auto kStart = WindowPage::From::Start;

// The order of the rows matters, so a new page that spends, wins or unlocks belongs among the
// later ones. An empty script, as in the first row, pictures the starting screen itself. The
// "allow" steps name messages a page provokes on purpose and stand before the step that brings
// them about: "ID_DownloadError" is allowed before "download error TimeOut". The offline rows
// bring the server back after the "---", so that the picture still shows the outage but the next
// page finds the server up.
const WindowPageRegistration g_MenuPages[] = {
    {"window-game-modes", "windows-menu", ""},
    {"window-campaign-map", "windows-menu", kMap},
    {"window-campaign-crate", "windows-menu",
     Then(kMap, "tap CampaignScreen.m_DistrictCrateGui\nwait NotEnoughStarsDialog\npass 1s\n")},
    {"window-location-locked", "windows-menu", Then(kMap, "hold 320,1140 0.1s\nwait LocationLockedDialog\npass 1s\n")},
    {"window-campaign-dialog", "windows-menu", kMissionDialog},
    {"window-not-enough-stars", "windows-menu",
     Then(kMissionDialog, "tap \"QUICK WIN\"\nwait \"Win this mission with all 3 stars to quick-win it.\"\npass 1s\n")},
    {"window-mission-locked", "windows-menu",
     Then(kMissionDialog, "tap \"Mission 2\"\nwait \"MISSION LOCKED\"\npass 1s\n")},
    {"window-leader-select", "windows-menu",
     Then(kMissionDialog, "tap \"Nolan\"\nwait \"SELECT A LEADER\"\npass 1s\n")},
    {"window-settings", "windows-menu", "tap HeaderWidget.m_SettingsButton\nwait SettingsDialog\npass 1s\n"},
    {"window-energy", "windows-menu", "tap HeaderEnergyGui.m_EnergyButton\nwait EnergyDialog\npass 1s\n"},
    {"window-daily-ops", "windows-menu", "tap \"DAILY OPS\"\npass 1s\n"},
    {"window-heroes", "windows-menu", kHeroes},
    // A hero's story follows his unlock; it comes before the pages that spend cards on the heroes.
    {"window-menu-story", "windows-menu",
     Then(kHeroes,
          "tap \"Juno\"\nwait HeroUpgradeScreen\npass 1s\ntap \"UNLOCK\"\nwait HeroUnlockDialog\n"
          "pass 4s\ntap \"CONTINUE\"\nwait MenuStoryOverlay\npass 1.5s\n---\ntap MenuStoryOverlay.m_Button\n"
          "pass 1s\ntap MenuStoryOverlay.m_Button\nwait no MenuStoryOverlay\n")},
    {"window-catalyst-lab", "windows-menu",
     Then(kHeroes, "tap CatalystLabButton.m_Button\nwait CatalystLabDialog\npass 1s\n")},
    {"window-catalyst-lab-picked", "windows-menu",
     Then(kHeroes, "tap CatalystLabButton.m_Button\nwait CatalystLabDialog\npass 1s\ntap \"4\"\npass 1s\n")},
    {"window-hero-upgrade", "windows-menu", kNolan},
    {"window-hero-locked", "windows-menu", Then(kHeroes, "tap \"Frost\"\nwait HeroUpgradeScreen\npass 1s\n")},
    {"window-hero-detail", "windows-menu",
     Then(kNolan, "tap HeroInformationGui.m_HeroCardButton\nwait HeroDetailDialog\npass 1s\n")},
    {"window-find-currency", "windows-menu",
     Then(kNolan,
          "tap HeroInformationGui.m_HeroCardButton\nwait HeroDetailDialog\npass 1s\n"
          "tap HeroDetailEvolveTab.m_EvolveButton\nwait FindCurrencyDialog\npass 1s\n")},
    {"window-item-detail", "windows-menu", Then(kNolan, "tap \"Upgrade\"\nwait ItemDetailDialog\npass 1s\n")},
    {"window-download-ask", "windows-menu", kDownloadAsked},
    {"window-downloading", "windows-menu",
     Then(kDownloadAsked,
          "tap DownloadDialog.m_DownloadButton\nwait DownloadingOverlay\ndownload answered yes\n"
          "download progress 0.25\npass 1s\n")},
    {"window-download-error", "windows-menu",
     Then(kDownloadAsked,
          "tap DownloadDialog.m_DownloadButton\nwait DownloadingOverlay\ndownload answered yes\n"
          "allow \"ID_DownloadError\"\ndownload error TimeOut\nwait ConfirmDialog\npass 1s\n")},
    {"window-offline-offer", "windows-offline",
     Then(kMissionDialog,
          "server down\nallow \"Empty reply from server\"\nallow \"ID_UnableToConnectToServer\"\n"
          "tap \"PLAY\"\nwait \"PLAY OFFLINE\" 30s\npass 1s\n---\nserver up\n")},
    {"window-offline-map", "windows-offline",
     Then(kMissionDialog,
          "server down\nallow \"Empty reply from server\"\nallow \"ID_UnableToConnectToServer\"\n"
          "tap \"PLAY\"\nwait \"PLAY OFFLINE\" 30s\ntap \"PLAY OFFLINE\"\nwait OfflineModeScreen 30s\n"
          "pass 2s\n---\nserver up\n")},
    {"window-offline-locked", "windows-offline",
     Then(kMissionDialog,
          "server down\nallow \"Empty reply from server\"\nallow \"ID_UnableToConnectToServer\"\n"
          "tap \"PLAY\"\nwait \"PLAY OFFLINE\" 30s\ntap \"PLAY OFFLINE\"\nwait OfflineModeScreen 30s\n"
          "pass 2s\nhold 496,770 100ms\nwait OfflineModeLockedDialog\npass 1s\n---\nserver up\n")},
    {"window-offline-dialog", "windows-offline",
     Then(kMissionDialog,
          "server down\nallow \"Empty reply from server\"\nallow \"ID_UnableToConnectToServer\"\n"
          "tap \"PLAY\"\nwait \"PLAY OFFLINE\" 30s\ntap \"PLAY OFFLINE\"\nwait OfflineModeScreen 30s\n"
          "pass 2s\nhold 150,750 100ms\nwait OfflineModeDialog\npass 1s\n---\nserver up\n")},
    {"window-hero-ascend", "windows-menu",
     Then(kNolan,
          "tap HeroInformationGui.m_HeroCardButton\nwait HeroDetailDialog\npass 1s\ntap \"ASCEND\"\npass 1s\n")},
    // These change the account: catalysts fused, a hero unlocked, and the first win of the campaign, whose run
    // spends the rewards on the heroes (it would unlock the hero of the unlock page first).
    {"window-lab-reward", "windows-menu", Then(kHeroes, kFused)},
    {"window-use-card", "windows-menu", Then(kHeroes, std::string(kFused) + kCardOpened)},
    {"window-hero-preview", "windows-menu",
     Then(kHeroes,
          std::string(kFused) + kCardOpened + "tap UseCardHeroUserGUI.m_Button\nwait HeroFullDetailDialog\npass 1s\n")},
    {"window-hero-unlock", "windows-menu",
     Then(kHeroes,
          "tap \"Frost\"\nwait HeroUpgradeScreen\npass 1s\ntap \"UNLOCK\"\nwait HeroUnlockDialog\npass 3.5s\n")},
    {"window-campaign-end", "windows-menu", "play campaign 1\nwait CampaignEndScreen 60s\npass 5s\n"},
    {"window-events-active", "windows-menu", EventsPage(""), kStart},
    {"window-events-future", "windows-menu", EventsPage("tap \"COMING\"\npass 1s\n"), kStart},
    {"window-events-ended", "windows-menu", EventsPage("tap \"ENDED\"\npass 1s\n"), kStart},
    {"window-event-dialog", "windows-menu", EventsPage(kEventDialog), kStart},
    {"window-event-rules", "windows-menu",
     EventsPage(Then(kEventDialog, "tap \"RULES\"\nwait EventRulesDialog\npass 1s\n")), kStart},
    {"window-event-tiers", "windows-menu",
     EventsPage(Then(kEventDialog, "tap \"ALL TIERS\"\nwait EventTierRewardsDialog\npass 1s\n")), kStart},
    {"window-event-ranks", "windows-menu",
     EventsPage(Then(kEventDialog, "tap \"RANK REWARDS\"\nwait EventRankRewardsDialog\npass 1s\n")), kStart},
    {"window-event-cycle-primary", "windows-menu",
     CycleDialogPage("PrimaryEventCycleBannerGui", "PrimaryEventCycleDialog", "pass 4.5s\n"), kStart},
    {"window-event-cycle-secondary", "windows-menu",
     CycleDialogPage("SecondaryEventCycleBannerGui", "SecondaryEventCycleDialog", ""), kStart},
    {"window-event-progress", "windows-menu", std::string(kEventsOpened) + kEventProgress + kEventsClosed, kStart},
    {"window-event-token", "windows-menu",
     std::string(kEventsOpened) + kEvents +
         "pass 4.5s\ntap PrimaryEventCycleBannerGui.m_DetailsButton\nwait PrimaryEventCycleDialog\npass 1s\n"
         "tap PrimaryEventCycleDialog.m_ButtonHint2\nwait UseSpecialDialog\npass 1s\n---\n"
         "tap UseSpecialDialog.m_CloseDialog\npass 1s\n" +
         kEventsClosed,
     kStart},
    {"window-event-alliance", "windows-menu", AllianceEventPage(""), kStart},
    {"window-event-alliance-members", "windows-menu", AllianceEventPage("tap \"MEMBERS\"\npass 2s\n"), kStart},
    {"window-event-alliance-none", "windows-menu",
     std::string(kAllianceEventsOpened) + kAllianceEventDialog + "---\ntap EventDialog.m_CloseButton\npass 1s\n" +
         kAllianceEventsClosed,
     kStart},
};

}  // namespace

}  // namespace Kelvo

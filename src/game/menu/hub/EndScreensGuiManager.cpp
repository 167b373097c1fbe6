/*
 * Picks the end screen for a finished mission by its runtime type and times the fade of the
 * loading cover against it. ShowEndScreen and ShowCampaignScreen both go through Show, which
 * records the screen and enters ShowingEndScreen. DoUpdate then moves the state on: it waits for
 * the screen, hides the cover, waits for the cover and returns to None. canAnimate is true only in
 * None, so a screen that asks it holds still until the cover is done.
 */
#include "game/menu/hub/EndScreensGuiManager.h"

#include <array>

#include "engine/core/Log.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shell/SeamlessLoadingOverlay.h"
#include "game/modes/arena/ArenaMissionBase.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/ITestMission.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"

namespace Kelvo {

KELVO_REGISTER(EndScreensGuiManager);

namespace {

constexpr std::string_view kCampaignMapScreen = "Kelvo::CampaignScreen";

// The names IsEndScreen tests against. The campaign map is not among them although GetScreenClass
// can return it. The size is fixed at 13, so adding a name without raising it does not compile.
constexpr std::array<std::string_view, 13> kEndScreens = {
    "Kelvo::AbyssalZoneEndScreen",       "Kelvo::ArenaEndScreen",
    "Kelvo::CampaignEndScreen",          "Kelvo::DailyOpsEndScreen",
    "Kelvo::DarkZoneEndScreen",          "Kelvo::HolidayArenaEndScreen",
    "Kelvo::MultiplayerEndScreen",       "Kelvo::TitanEndScreen",
    "Kelvo::TutorialEndScreen",          "Kelvo::AbyssalZoneQuickPlayEndScreen",
    "Kelvo::CampaignQuickPlayEndScreen", "Kelvo::DailyOpsQuickPlayEndScreen",
    "Kelvo::DarkZoneQuickPlayEndScreen",
};

}  // namespace

void EndScreensGuiManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                     Engine::Optional<Engine::Ref<Menu>> menu,
                                     Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay) {
    m_GuiModule = std::move(guiModule);
    m_Menu = std::move(menu.value);
    // Kept as its GUIOverlay base, which is enough to hide it and ask whether it is busy. Without
    // a cover the state returns to None as soon as the screen is ready.
    if (seamlessLoadingOverlay.value)
        m_SeamlessLoadingOverlay = seamlessLoadingOverlay.value.As<Tarnwick::Core::GUIOverlay>();
}

std::string_view EndScreensGuiManager::GetScreenClass(const IMission* mission) {
    // The first cast that succeeds wins, so order matters wherever one mission type derives from
    // another. A null mission fails every cast and, like an unlisted type, ends in the logged
    // fallback to the campaign map.
    if (dynamic_cast<const TitanMission*>(mission)) return "Kelvo::TitanEndScreen";
    // A mission of an abyssal stage ends on the abyssal zone's own screen; one with no stage on the dark zone's.
    if (const auto* zone = dynamic_cast<const DarkZoneMission*>(mission)) {
        const auto stage = zone->stage();
        return stage && stage.As<AbyssalZoneStage>() ? "Kelvo::AbyssalZoneEndScreen" : "Kelvo::DarkZoneEndScreen";
    }
    if (dynamic_cast<const PlayerVsPlayerMission*>(mission)) return "Kelvo::MultiplayerEndScreen";
    if (dynamic_cast<const TutorialMission*>(mission)) return "Kelvo::TutorialEndScreen";
    if (dynamic_cast<const DailyOpMission*>(mission)) return "Kelvo::DailyOpsEndScreen";
    // The holiday kind first: both are arena missions.
    if (dynamic_cast<const HolidayArena::HolidayArenaMission*>(mission)) return "Kelvo::HolidayArenaEndScreen";
    if (dynamic_cast<const ArenaMissionBase*>(mission)) return "Kelvo::ArenaEndScreen";
    if (dynamic_cast<const CampaignMission*>(mission)) return "Kelvo::CampaignEndScreen";
    // A developer's test mission has no results of a mode to show: it comes back to the campaign's map.
    if (dynamic_cast<const Debugging::ITestMission*>(mission)) return kCampaignMapScreen;
    Engine::Log::Error("Menu The mission that has ended cannot be drawn with current EndGameScreen implementations.");
    return kCampaignMapScreen;
}

bool EndScreensGuiManager::IsEndScreen(const Tarnwick::Core::GUIScreen* screen) {
    if (!screen) return false;
    // The test uses the screen's runtime type, not the GUIScreen it is passed as; a name with no
    // registered type is passed over.
    for (std::string_view name : kEndScreens)
        if (const Engine::TypeInfo* type = Engine::Types::Find(name);
            type && Engine::Types::Of(typeid(*screen)).IsA(*type))
            return true;
    return false;
}

void EndScreensGuiManager::ShowEndScreen(const Engine::Ref<IMission>& mission) { Show(GetScreenClass(mission.get())); }

void EndScreensGuiManager::ShowCampaignScreen() { Show(kCampaignMapScreen); }

void EndScreensGuiManager::Show(std::string_view screenClass) {
    // Set even when no menu or screen is found: DoUpdate then has nothing to wait for and still
    // hides the cover instead of leaving it up.
    m_State = State::ShowingEndScreen;
    m_ShowingScreen = m_Menu ? m_Menu->FindScreen(screenClass) : Engine::Ref<Tarnwick::Core::GUIScreen>();
    if (m_ShowingScreen) {
        m_GuiModule->ShowScreen(m_ShowingScreen);
    } else if (m_Menu) {
        // Until that screen is built the hub stands in for it, and the cover waits for the hub's transition.
        m_Menu->ShowScreenNamed(screenClass);
        m_ShowingScreen = m_Menu->FindScreen("Kelvo::GameModesScreen");
    }
}

void EndScreensGuiManager::DoUpdate() {
    GameManager::DoUpdate();
    if (m_State == State::ShowingEndScreen) {
        // Returning leaves the state as it is, so the test repeats on each update until the screen
        // is no longer busy.
        if (m_ShowingScreen && m_ShowingScreen->isBusy()) return;
        if (m_SeamlessLoadingOverlay) m_GuiModule->HideOverlay(m_SeamlessLoadingOverlay);
        m_State = State::HidingOverlay;
    }
    // Not an else branch: with no cover, or one that is not busy after HideOverlay, the state
    // passes from ShowingEndScreen through HidingOverlay to None in a single update.
    if (m_State == State::HidingOverlay && !(m_SeamlessLoadingOverlay && m_SeamlessLoadingOverlay->isBusy()))
        m_State = State::None;
}

}  // namespace Kelvo

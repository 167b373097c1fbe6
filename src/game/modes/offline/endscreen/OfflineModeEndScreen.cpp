/*
 * Fills the shared challenges end screen with the outcome of the offline mission just played and
 * leads the player back to the offline map. Initialize reads the mission, its result and its
 * rewards from the offline campaign manager, which Claim later asks to pay those rewards locally.
 * Both buttons claim first and then show the map; replay also opens the mission dialog over it.
 */
#include "game/modes/offline/endscreen/OfflineModeEndScreen.h"

#include "engine/core/Log.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/mission/challenges/Challenge.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/menu/OfflineModeDialog.h"
#include "game/modes/offline/screen/OfflineModeScreen.h"

namespace Kelvo {

KELVO_REGISTER(OfflineModeEndScreen);

void OfflineModeEndScreen::Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_CampaignManagerOffline = std::move(campaignManagerOffline);
    // Without a menu both references stay null, and ShowMap and the dialog step of replay then do
    // nothing.
    if (menu.value) {
        m_OfflineModeScreen = menu.value->Reference<OfflineModeScreen>();
        m_OfflineModeDialog = menu.value->Reference<OfflineModeDialog>();
    }
}

void OfflineModeEndScreen::Initialize() {
    ChallengesEndScreen::Initialize();
    m_ReadyForStart = false;
    m_Mission = m_CampaignManagerOffline->currentOfflineMission();
    // The mission stays null here, so Claim pays nothing, while the buttons still lead to the map.
    if (!m_Mission) {
        Engine::Log::Error("OfflineModeEndScreen: no offline mission has been played");
        return;
    }
    const auto& looks = m_CampaignManagerOffline->worldLooks();
    // An empty id, from missing looks or a world without one, gives an empty world name below
    // instead of a lookup with an empty key.
    const std::string worldId = looks ? looks->GetLocalization(m_Mission->worldNumber()) : std::string();
    ShowResult(worldId.empty() || !localization ? std::string() : localization->Localize(worldId),
               m_Mission->missionName(), m_CampaignManagerOffline->lastOfflineMissionWon(), m_Mission->starsInMission(),
               m_CampaignManagerOffline->lastOfflineMissionRewards(), m_Mission->missionChallenges());
}

void OfflineModeEndScreen::Claim() {
    if (m_Mission) m_CampaignManagerOffline->ClaimLastOfflineMissionRewardsLocal();
}

void OfflineModeEndScreen::ShowMap() {
    if (auto screen = m_OfflineModeScreen ? m_OfflineModeScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void OfflineModeEndScreen::OnContinueClicked() {
    Claim();
    ShowMap();
}

void OfflineModeEndScreen::OnReplayClicked() {
    // Pays before leaving, as continue does, so choosing replay does not cost the player the
    // reward.
    Claim();
    ShowMap();
    // The mission just played is still the current one.
    if (auto dialog = m_OfflineModeDialog ? m_OfflineModeDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo

/*
 * Keeps the mission just played, its difficulty and its Hard plays in step with the button bar of
 * the end screens built on this class. A derived screen calls LoadPlayedMission first: WorldName
 * and ShowHardPlaysLeft dereference the mission it stores. A reset of the Hard plays or a change
 * of ad state comes back through InitializeBottomBar, which each derived screen supplies.
 * Subscriptions are guarded by flags, so repeated initialising or connecting adds each handler
 * once.
 */
#include "game/modes/campaign/endscreen/CampaignEndScreenBase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/TitleWithBackgroundGUI.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/notices/HardCampaignResetDialog.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignEndScreenBase);

void CampaignEndScreenBase::Describe(Engine::Type<CampaignEndScreenBase>& type) {
    type.Name("Kelvo::CampaignEndScreenBase")
        .Base<MissionEndScreenBase>()
        .Field("m_ResetButton", &CampaignEndScreenBase::m_ResetButton)
        .Field("m_HardCampaignLimit", &CampaignEndScreenBase::m_HardCampaignLimit);
}

void CampaignEndScreenBase::Construct(Engine::Ref<CampaignManager> campaignManager,
                                      Engine::Ref<DialogCache> dialogCache,
                                      Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                                      Engine::Optional<Engine::Ref<Menu>> menu) {
    m_CampaignManager = std::move(campaignManager);
    m_DialogCache = std::move(dialogCache);
    m_AdvertisementManager = std::move(advertisementManager.value);
    m_Menu = std::move(menu.value);
}

void CampaignEndScreenBase::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    // The flag is set only once the handler is really added, and OnDestroy reads it to remove no
    // more than that.
    if (m_ResetConnected || !m_ResetButton) return;
    m_ResetButton->onClick.Add(this, &CampaignEndScreenBase::OnResetClicked);
    m_ResetConnected = true;
}

void CampaignEndScreenBase::OnDestroy() {
    MissionEndScreenBase::OnDestroy();
    if (m_ResetConnected && m_ResetButton) m_ResetButton->onClick.Remove(this, &CampaignEndScreenBase::OnResetClicked);
}

bool CampaignEndScreenBase::LoadPlayedMission(const char* missing) {
    // The stored mission becomes null on failure, which later checks of m_CurrentCampaign rely on;
    // difficulty and stars then keep their earlier values.
    m_CurrentCampaign = m_CampaignManager ? m_CampaignManager->currentCampaign() : nullptr;
    if (!m_CurrentCampaign) {
        Engine::Log::Error("{}", missing);
        return false;
    }
    m_Difficulty = m_CampaignManager->difficulty();
    m_StarCount = m_Difficulty == Difficulty::Hard ? m_CurrentCampaign->hardStarsInMission()
                                                   : m_CurrentCampaign->starsInMission();
    return true;
}

std::string CampaignEndScreenBase::WorldName() const {
    const auto& looks = m_CampaignManager->worldLooks();
    // Without looks the id stays empty, and an empty id is never passed to the localisation.
    const std::string worldId = looks ? looks->GetLocalization(m_CurrentCampaign->worldNumber()) : std::string();
    return worldId.empty() || !localization ? std::string() : localization->Localize(worldId);
}

bool CampaignEndScreenBase::ShowHardPlaysLeft() {
    // Both conditions count towards the result: a limited Hard mission with 0 plays left returns
    // true, a Normal one returns false whatever its count. Where the limit does not apply the text
    // is cleared, so that a line from an earlier mission does not stay.
    const bool limitApplies = m_Difficulty == Difficulty::Hard && m_CurrentCampaign->hasHardLimit();
    const int32_t playsLeft = m_CurrentCampaign->remainingHardCampaigns();
    if (m_HardCampaignLimit) {
        if (!limitApplies || !localization) {
            m_HardCampaignLimit->SetText({});
        } else {
            const std::string& colour =
                m_CurrentCampaign->canPlayHard() ? KelvoColors::whiteString() : KelvoColors::redString();
            m_HardCampaignLimit->SetText(localization->LocalizeFormat(
                "ID_DailyHardMissionPlaysRemaining", {colour, playsLeft, CampaignManager::HARD_CAMPAIGN_LIMIT}));
        }
    }
    return limitApplies && playsLeft == 0;
}

void CampaignEndScreenBase::OnResetClicked() {
    if (!m_DialogCache || !m_Menu || !m_GuiModule) return;
    // The mission goes into the dialog cache before the dialog opens. A reset is then announced by
    // the campaign manager and reaches OnHardCampaignReset.
    m_DialogCache->SetHardCampaignReset(m_CurrentCampaign);
    if (auto dialog = m_Menu->Reference<HardCampaignResetDialog>()->Value()) m_GuiModule->ShowDialog(dialog);
}

void CampaignEndScreenBase::ConnectEvents() {
    MissionEndScreenBase::ConnectEvents();
    if (m_EventsConnected) return;
    if (m_CampaignManager) m_CampaignManager->HardCampaignReset.Add(this, &CampaignEndScreenBase::OnHardCampaignReset);
    // OnAdStateUpdate is virtual, so the member pointer reaches the derived screen's override.
    if (m_AdvertisementManager)
        m_AdvertisementManager->AdStateUpdate.Add(this, &CampaignEndScreenBase::OnAdStateUpdate);
    m_EventsConnected = true;
}

void CampaignEndScreenBase::DisconnectEvents() {
    MissionEndScreenBase::DisconnectEvents();
    // Clearing the flag at the end lets the next ConnectEvents subscribe again; the base call
    // above runs on each pass, guarded or not.
    if (!m_EventsConnected) return;
    if (m_CampaignManager)
        m_CampaignManager->HardCampaignReset.Remove(this, &CampaignEndScreenBase::OnHardCampaignReset);
    if (m_AdvertisementManager)
        m_AdvertisementManager->AdStateUpdate.Remove(this, &CampaignEndScreenBase::OnAdStateUpdate);
    m_EventsConnected = false;
}

// The mission id is not needed, since the bar reads the plays left of the current mission afresh.
void CampaignEndScreenBase::OnHardCampaignReset(int32_t /*missionId*/) { InitializeBottomBar(); }

void CampaignEndScreenBase::OnDisable() {
    EmptyRewardGrid();
    // Leaving the screen before its reward part has ended must still claim the rewards.
    // StopPresentation is virtual and also runs the derived screen's part.
    if (m_CampaignManager && m_CurrentCampaign) m_CampaignManager->ClaimLastCampaignRewardsLocal();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

}  // namespace Kelvo

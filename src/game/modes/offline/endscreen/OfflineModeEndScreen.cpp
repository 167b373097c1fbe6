#include "game/modes/offline/endscreen/OfflineModeEndScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/widgets/TitleWithBackgroundGUI.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/menu/OfflineModeDialog.h"
#include "game/modes/offline/screen/OfflineModeScreen.h"

namespace Kelvo {

KELVO_REGISTER(OfflineModeEndScreen);

namespace {
/// Steps of the timeline, in units of `m_Dur`.
constexpr float kBannerFor = 15, kChallengesAt = 20, kChallengesFade = 30;
}  // namespace

void OfflineModeEndScreen::Describe(Engine::Type<OfflineModeEndScreen>& type) {
    type.Name("Kelvo::OfflineModeEndScreen")
        .Base<MissionEndScreenBase>()
        .Field("m_ChallengesCanvasGroup", &OfflineModeEndScreen::m_ChallengesCanvasGroup)
        .Field("m_Table", &OfflineModeEndScreen::m_Table)
        .Field("m_ReplayButton", &OfflineModeEndScreen::m_ReplayButton);
}

void OfflineModeEndScreen::Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_CampaignManagerOffline = std::move(campaignManagerOffline);
    if (menu.value) {
        m_OfflineModeScreen = menu.value->Reference<OfflineModeScreen>();
        m_OfflineModeDialog = menu.value->Reference<OfflineModeDialog>();
    }
}

void OfflineModeEndScreen::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    if (!m_ButtonsConnected) {
        if (m_ReplayButton) m_ReplayButton->onClick.Add(this, &OfflineModeEndScreen::OnReplayClicked);
        if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &OfflineModeEndScreen::OnContinueClicked);
        m_ButtonsConnected = true;
    }
    m_Challenges.Rent(m_GuiPool, m_Table);
}

void OfflineModeEndScreen::Initialize() {
    MissionEndScreenBase::Initialize();
    m_ReadyForStart = false;
    m_Mission = m_CampaignManagerOffline->currentOfflineMission();
    if (!m_Mission) {
        Engine::Log::Error("OfflineModeEndScreen: no offline mission has been played");
        return;
    }
    m_WinAnimation = m_CampaignManagerOffline->lastOfflineMissionWon();
    m_StarCount = m_Mission->starsInMission();
    const auto& looks = m_CampaignManagerOffline->worldLooks();
    const std::string worldId = looks ? looks->GetLocalization(m_Mission->worldNumber()) : std::string();
    ShowHeader(worldId.empty() || !localization ? std::string() : localization->Localize(worldId),
               m_Mission->missionName(), m_WinAnimation, false);

    m_Rewards.clear();
    for (const auto& reward : m_CampaignManagerOffline->lastOfflineMissionRewards())
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    FillRewardGrid(m_Rewards);
    m_Challenges.Show(m_Mission->missionChallenges());
    HideForPresentation();
    m_ReadyForStart = true;
}

void OfflineModeEndScreen::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(0);
    HideRewardTiles();
}

void OfflineModeEndScreen::Present() {
    const float d = m_Dur;
    m_Animating = true;
    m_AnimatingRewards = true;
    After(kBannerFor * d, [this] { m_Animating = false; });
    FadeIn(m_ChallengesCanvasGroup, kChallengesAt, kChallengesFade);
    PlayStars(m_WinAnimation, m_StarCount);
    if (m_Mission) {
        const auto challenges = m_Mission->missionChallenges();
        float delay = ChallengeStarsStart(static_cast<int>(m_Stars.size()), d);
        const auto& records = m_Challenges.records();
        for (size_t i = 0; i < records.size() && i < challenges.size(); ++i) {
            if (!challenges[i] || !challenges[i]->completed() || !records[i]) continue;
            records[i]->AnimateReceiveStar(delay, d);
            delay += kStarStep * d;
        }
    }
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    const int tiles = AnimateRewardTiles();
    After(RewardsEnd(tiles, d), [this] {
        m_AnimatingRewards = false;
        Claim();
        if (m_RewardsCanvasGroup) {
            m_RewardsCanvasGroup->SetInteractable(true);
            m_RewardsCanvasGroup->SetBlocksRaycasts(true);
        }
    });
}

void OfflineModeEndScreen::StopPresentation() {
    MissionEndScreenBase::StopPresentation();
    m_Animating = false;
    m_AnimatingRewards = false;
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(1);
    for (const auto& record : m_Challenges.records())
        if (record) record->FinishAnimations();
    ResetRewardTiles();
}

void OfflineModeEndScreen::Claim() { m_CampaignManagerOffline->ClaimLastOfflineMissionRewardsLocal(); }

void OfflineModeEndScreen::ShowMap() {
    if (auto screen = m_OfflineModeScreen ? m_OfflineModeScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void OfflineModeEndScreen::OnContinueClicked() {
    Claim();
    ShowMap();
}

void OfflineModeEndScreen::OnReplayClicked() {
    Claim();
    ShowMap();
    // The mission just played is still the current one.
    if (auto dialog = m_OfflineModeDialog ? m_OfflineModeDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void OfflineModeEndScreen::OnDisable() {
    EmptyRewardGrid();
    if (m_Mission) Claim();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

void OfflineModeEndScreen::OnDestroy() {
    if (m_ButtonsConnected) {
        if (m_ReplayButton) m_ReplayButton->onClick.RemoveAll(this);
        if (m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
    }
    m_Challenges.Return();
    MissionEndScreenBase::OnDestroy();
}

}  // namespace Kelvo

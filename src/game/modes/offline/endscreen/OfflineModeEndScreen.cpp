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
    if (m_GuiPool && m_Table)
        for (int i = 0; i < 3; ++i)
            if (auto record = m_GuiPool->Rent<ChallengeGuiRecord>(&m_Table->transform())) {
                record->transform().SetLocalScale({1, 1, 1});
                m_Challenges.push_back(record);
            }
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
    if (m_RewardTitle && localization) m_RewardTitle->SetTitle(localization->Localize("ID_YourRewards"));
    if (m_RewardPooledGrid) {
        m_RewardPooledGrid->MakeEmpty();
        m_RewardPooledGrid->Initialize(
            static_cast<int>(m_Rewards.size()), [this](int index) { return RentTile(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseTile(item); });
    }
    if (m_NoRewardsText) m_NoRewardsText->SetActive(m_Rewards.empty());
    SetChallenges();
    HideForPresentation();
    m_ReadyForStart = true;
}

void OfflineModeEndScreen::SetChallenges() {
    const auto challenges = m_Mission->missionChallenges();
    float height = 0;
    for (size_t i = 0; i < m_Challenges.size(); ++i) {
        if (!m_Challenges[i]) continue;
        m_Challenges[i]->Initialize(i < challenges.size() ? challenges[i] : Engine::Ref<Challenge>());
        height += m_Challenges[i]->size().y;
    }
    if (!m_Table) return;
    if (auto rect = Engine::RectTransform::Of(m_Table->gameObject()))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height + 42);
    m_Table->Reposition();
}

Engine::Ref<Engine::GameObject> OfflineModeEndScreen::RentTile(int index) {
    if (index < 0 || index >= static_cast<int>(m_Rewards.size()) || !m_GuiPool || !m_RewardPooledGrid) return {};
    auto tile = m_GuiPool->Rent<EndRewardGUI>(&m_RewardPooledGrid->transform());
    if (!tile) return {};
    tile->Initialize(m_Rewards[static_cast<size_t>(index)], false);
    return Engine::Ref<Engine::GameObject>(&tile->gameObject());
}

void OfflineModeEndScreen::ReleaseTile(const Engine::Ref<Engine::GameObject>& item) {
    if (auto tile = item ? item->GetComponent<EndRewardGUI>() : nullptr) {
        tile->BeforeHide();
        if (m_GuiPool) m_GuiPool->Return(tile.As<Engine::Component>());
    }
}

void OfflineModeEndScreen::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(0);
    if (!m_RewardPooledGrid) return;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i)
        if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i)) tile->HideEverythingForAnimation();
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
        for (size_t i = 0; i < m_Challenges.size() && i < challenges.size(); ++i) {
            if (!challenges[i] || !challenges[i]->completed() || !m_Challenges[i]) continue;
            m_Challenges[i]->AnimateReceiveStar(delay, d);
            delay += kStarStep * d;
        }
    }
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    int tiles = 0;
    if (m_RewardPooledGrid)
        for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i)
            if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i))
                tile->AnimateReward(d, TileDelay(tiles++, d), 0);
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
    for (const auto& record : m_Challenges)
        if (record) record->FinishAnimations();
    if (!m_RewardPooledGrid) return;
    for (int i = 0; i < m_RewardPooledGrid->numberOfItems(); ++i)
        if (auto tile = m_RewardPooledGrid->GetItemOnIndex<EndRewardGUI>(i)) tile->BeforeHide();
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
    if (m_GuiPool)
        for (const auto& record : std::exchange(m_Challenges, {}))
            if (record) m_GuiPool->Return(record.As<Engine::Component>());
    MissionEndScreenBase::OnDestroy();
}

}  // namespace Kelvo

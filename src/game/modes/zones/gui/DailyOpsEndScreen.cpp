#include "game/modes/zones/gui/DailyOpsEndScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpDialog.h"
#include "game/modes/zones/gui/DailyOpsMissionsScreen.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsEndScreen);
KELVO_REGISTER(DailyOpsQuickPlayEndScreen);

namespace {
/// Steps of the timeline, in units of `m_Dur`.
constexpr float kChallengesAt = 20, kChallengesFade = 30;
}  // namespace

void DailyOpsEndScreen::Describe(Engine::Type<DailyOpsEndScreen>& type) {
    type.Name("Kelvo::DailyOpsEndScreen")
        .Base<MissionEndScreenBase>()
        .Field("m_ChallengesCanvasGroup", &DailyOpsEndScreen::m_ChallengesCanvasGroup)
        .Field("m_Table", &DailyOpsEndScreen::m_Table)
        .Field("m_ReplayButton", &DailyOpsEndScreen::m_ReplayButton);
}

void DailyOpsEndScreen::Construct(Engine::Ref<DailyOpsManager> dailyOpsManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DailyOpsManager = std::move(dailyOpsManager);
    if (menu.value) {
        m_MissionsScreen = menu.value->Reference<DailyOpsMissionsScreen>();
        m_DailyOpDialog = menu.value->Reference<DailyOpDialog>();
    }
}

void DailyOpsEndScreen::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    if (!m_ButtonsConnected) {
        if (m_ReplayButton) m_ReplayButton->onClick.Add(this, &DailyOpsEndScreen::OnReplayClicked);
        if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &DailyOpsEndScreen::OnContinueClicked);
        m_ButtonsConnected = true;
    }
    m_Challenges.Rent(m_GuiPool, m_Table);
}

void DailyOpsEndScreen::Initialize() {
    MissionEndScreenBase::Initialize();
    m_ReadyForStart = false;
    m_DailyOp = m_DailyOpsManager->currentDailyOp();
    if (!m_DailyOp) {
        Engine::Log::Error("DailyOpsEndScreen: no daily operation has been played");
        return;
    }
    m_WinAnimation = isQuickPlay() || m_DailyOpsManager->lastDailyOpWon();
    int32_t completed = 0;
    if (isQuickPlay()) {
        completed = m_DailyOp->stars();
    } else {
        for (const auto& challenge : m_DailyOp->missionChallenges())
            if (m_WinAnimation && challenge && challenge->isSuccess()) ++completed;
    }
    m_StarCount = completed;
    const std::string category =
        localization ? localization->Localize(ElementTypeGui::GetCategoryTitle(m_DailyOp->element())) : "";
    ShowHeader(category, m_DailyOp->dailyOpNameDifficulty(), m_WinAnimation, false);
    m_Rewards.clear();
    for (const auto& reward : m_DailyOpsManager->lastDailyOpRewards())
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    FillRewardGrid(m_Rewards);
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->gameObject().SetActive(!isQuickPlay());
    if (!isQuickPlay()) m_Challenges.Show(m_DailyOp->missionChallenges());
    HideForPresentation();
    m_ReadyForStart = true;
}

void DailyOpsEndScreen::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(0);
    HideRewardTiles();
}

void DailyOpsEndScreen::Present() {
    const float d = m_Dur;
    FadeIn(m_ChallengesCanvasGroup, kChallengesAt, kChallengesFade);
    PlayStars(m_WinAnimation, m_StarCount);
    if (m_DailyOp && !isQuickPlay()) {
        const auto challenges = m_DailyOp->missionChallenges();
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
        Claim();
        if (m_RewardsCanvasGroup) {
            m_RewardsCanvasGroup->SetInteractable(true);
            m_RewardsCanvasGroup->SetBlocksRaycasts(true);
        }
    });
}

void DailyOpsEndScreen::StopPresentation() {
    MissionEndScreenBase::StopPresentation();
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(1);
    for (const auto& record : m_Challenges.records())
        if (record) record->FinishAnimations();
    ResetRewardTiles();
}

void DailyOpsEndScreen::Claim() { m_DailyOpsManager->ClaimLastDailyOpRewardsLocal(); }

void DailyOpsEndScreen::ShowMissions() {
    if (auto screen = m_MissionsScreen ? m_MissionsScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void DailyOpsEndScreen::OnContinueClicked() {
    Claim();
    ShowMissions();
}

void DailyOpsEndScreen::OnReplayClicked() {
    Claim();
    ShowMissions();
    // The operation just played stays the selection's, unless a reload has dropped it; the dialog hides then.
    if (auto dialog = m_DailyOpDialog ? m_DailyOpDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void DailyOpsEndScreen::OnDisable() {
    EmptyRewardGrid();
    if (m_DailyOp) Claim();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

void DailyOpsEndScreen::OnDestroy() {
    if (m_ButtonsConnected) {
        if (m_ReplayButton) m_ReplayButton->onClick.RemoveAll(this);
        if (m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
    }
    m_Challenges.Return();
    MissionEndScreenBase::OnDestroy();
}

}  // namespace Kelvo

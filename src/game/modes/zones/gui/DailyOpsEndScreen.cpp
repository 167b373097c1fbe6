#include "game/modes/zones/gui/DailyOpsEndScreen.h"

#include "engine/core/Log.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpDialog.h"
#include "game/modes/zones/gui/DailyOpsMissionsScreen.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsEndScreen);
KELVO_REGISTER(DailyOpsQuickPlayEndScreen);

void DailyOpsEndScreen::Construct(Engine::Ref<DailyOpsManager> dailyOpsManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DailyOpsManager = std::move(dailyOpsManager);
    if (menu.value) {
        m_MissionsScreen = menu.value->Reference<DailyOpsMissionsScreen>();
        m_DailyOpDialog = menu.value->Reference<DailyOpDialog>();
    }
}

void DailyOpsEndScreen::Initialize() {
    ChallengesEndScreen::Initialize();
    m_ReadyForStart = false;
    m_DailyOp = m_DailyOpsManager->currentDailyOp();
    if (!m_DailyOp) {
        Engine::Log::Error("DailyOpsEndScreen: no daily operation has been played");
        return;
    }
    const bool won = isQuickPlay() || m_DailyOpsManager->lastDailyOpWon();
    int stars = 0;
    if (isQuickPlay()) {
        stars = m_DailyOp->stars();
    } else {
        for (const auto& challenge : m_DailyOp->missionChallenges())
            if (won && challenge && challenge->isSuccess()) ++stars;
    }
    const std::string category =
        localization ? localization->Localize(ElementTypeGui::GetCategoryTitle(m_DailyOp->element())) : "";
    ShowResult(category, m_DailyOp->dailyOpNameDifficulty(), won, stars, m_DailyOpsManager->lastDailyOpRewards(),
               isQuickPlay() ? std::vector<Engine::Ref<Challenge>>() : m_DailyOp->missionChallenges());
}

void DailyOpsEndScreen::Claim() {
    if (m_DailyOp) m_DailyOpsManager->ClaimLastDailyOpRewardsLocal();
}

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

}  // namespace Kelvo

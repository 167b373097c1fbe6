/*
 * Decides whether the short quick-win lesson is due and, if so, lights the quick-win area of the
 * mission dialog until the player taps. Nothing here listens for events: the check is made on
 * request, through shouldRun, and reads the campaign, energy and wallet state at that moment. Run
 * then goes through the dialog's opening, the light's appearance, a short delay and the tap, and
 * ends the lesson.
 */
#include "game/menu/tutorial/menu/MenuTutorialQuickWinShort.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialQuickWinShort);

namespace {

constexpr Engine::Vector2 kShortTextPosition{0.5f, 0.75f};
/// The light takes no tap for a moment, so that the Play press's own finger does not close it unread.
constexpr double kShortTapDelaySeconds = 0.5;
/// Past this mission the player knows quick wins well enough.
constexpr int32_t kLastMissionOfLesson = 40;
constexpr int32_t kShortThreeStars = 3;

}  // namespace

void MenuTutorialQuickWinShort::Construct(
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
    Engine::Ref<SelectCampaignManager> selectCampaignManager, Engine::Ref<EnergyManager> energyManager,
    Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_EnergyManager = std::move(energyManager);
    m_Wallet = std::move(wallet);
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
    if (menu.value) m_CampaignDialog = menu.value->Reference<CampaignDialog>();
}

std::string MenuTutorialQuickWinShort::flagId() const { return TutorialData::TUTORIAL_MENU_QUICK_WIN_SHORT; }

// The cheap refusals come first: lesson done, wrong difficulty, mission 40 already finished, or
// fewer than three stars. What remains is whether the player can pay now, in both energy and
// tickets.
bool MenuTutorialQuickWinShort::shouldRun() const {
    if (isCompleted() || m_CampaignManager->difficulty() != CampaignManager::Difficulty::Normal) return false;
    // If there is no such mission, this limit does not apply and the other conditions decide.
    const auto last = m_CampaignManager->GetCampaign(kLastMissionOfLesson);
    if (last && last->finishedNormal()) return false;
    const auto mission = m_SelectCampaignManager->currentCampaign();
    if (!mission || mission->normalStars() < kShortThreeStars) return false;
    const auto energy = m_EnergyManager->data();
    const auto wallet = m_Wallet->data();
    // Having exactly the cost is enough: 6 energy passes for a mission that costs 6, and 5 does
    // not. The null tests must stay in front, as the data is read right after them.
    return energy && wallet && energy->energyNumber() >= mission->energyCost() &&
           wallet->HasEnoughCurrency(CurrencyType::QuickWinTicket, m_CampaignManager->normalDifficultyQuickWinCost());
}

void MenuTutorialQuickWinShort::StartTutorial() {
    MenuTutorialWithFlag::StartTutorial();
    StartRoutine(Run());
}

Engine::Task<> MenuTutorialQuickWinShort::Run() {
    // Without a dialog or a highlight the steps below are skipped and the lesson ends at once.
    const auto dialog = WindowOf(m_CampaignDialog);
    if (dialog) co_await While([dialog] { return dialog->isBusy(); });
    const auto highlight = dialog ? m_Overlays->Highlight(dialog->quickWinRectTransform()) : nullptr;
    if (highlight) {
        // Taps are refused while the light appears and through the delay; they are accepted only
        // from the second call on.
        highlight->SetTapToContinue(false, false, 0);
        m_Overlays->Say(kShortTextPosition, "ID_QuickWinTutorialShort");
        co_await While([highlight] { return highlight->isBusy(); });
        co_await Engine::Wait::RealSeconds(kShortTapDelaySeconds);
        highlight->SetTapToContinue(true, true, 1);
        // The test is the reverse of the one above: the light is at rest now, and becomes busy
        // again when the tap starts to close it.
        co_await While([highlight] { return !highlight->isBusy(); });
    }
    m_Overlays->HideText();
    // A lesson that was stopped during the waits has already ended and must not be ended twice.
    if (isRunning()) EndTutorial();
}

}  // namespace Kelvo

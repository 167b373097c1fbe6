/*
 * Teaches the quick win by leading the player from a hero's item that lacks cards, through a
 * mission that rewards them, back to the upgrade. StartCheck subscribes to dialog, screen,
 * difficulty and mission changes, and Check looks for a suitable item on the hero upgrade screen.
 * Qualifies stores the slot, mission, card and missing amounts that the script uses later, so the
 * check must succeed before Run starts. Run then awaits five parts in order and stops between them
 * if the lesson is no longer running.
 */
#include "game/menu/tutorial/menu/MenuTutorialQuickWin.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreen.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/shortcuts/FindItemCardDialog.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/endscreen/CampaignQuickPlayEndScreen.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialQuickWin);

namespace {

constexpr Engine::Vector2 kQuickWinTextPosition{0.5f, 0.66f};
/// The lesson waits until the player has won this mission.
constexpr int32_t kMissionWon = 8;
constexpr int32_t kQuickWinThreeStars = 3;

}  // namespace

void MenuTutorialQuickWin::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                     Engine::Ref<CampaignManager> campaignManager,
                                     Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                     Engine::Ref<HeroManager> heroManager, Engine::Ref<Wallet> wallet,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_HeroManager = std::move(heroManager);
    m_Wallet = std::move(wallet);
    m_Localization = localization.value;
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
    // Without a menu the four window references stay null, while the overlays already exist.
    if (!menu.value) return;
    m_CampaignDialog = menu.value->Reference<CampaignDialog>();
    m_FindItemCardDialog = menu.value->Reference<FindItemCardDialog>();
    m_ItemDetailDialog = menu.value->Reference<ItemDetailDialog>();
    m_PlayerLevelUpDialog = menu.value->Reference<PlayerLevelUpDialog>();
}

std::string MenuTutorialQuickWin::flagId() const { return TutorialData::TUTORIAL_MENU_QUICK_WIN; }

// Arming.

void MenuTutorialQuickWin::StartCheck() {
    // One flag stands for all four subscriptions: they are added together here and removed
    // together in Dispose, so a new one must be put in both places.
    if (m_Listening) return;
    m_GuiModule->dialogStateMachine.StateChanged.Add(this, &MenuTutorialQuickWin::OnStateChanged);
    m_GuiModule->screenStateMachine.StateChanged.Add(this, &MenuTutorialQuickWin::OnStateChanged);
    m_CampaignManager->DifficultyChanged.Add(this, &MenuTutorialQuickWin::OnDifficultyChanged);
    m_SelectCampaignManager->CurrentCampaignChanged.Add(this, &MenuTutorialQuickWin::OnStateChanged);
    m_Listening = true;
}

void MenuTutorialQuickWin::Dispose() {
    MenuTutorialQuickWinBase::Dispose();
    // The base is disposed in any case; the events are touched only if StartCheck had subscribed,
    // and only once.
    if (!std::exchange(m_Listening, false)) return;
    m_GuiModule->dialogStateMachine.StateChanged.Remove(this, &MenuTutorialQuickWin::OnStateChanged);
    m_GuiModule->screenStateMachine.StateChanged.Remove(this, &MenuTutorialQuickWin::OnStateChanged);
    m_CampaignManager->DifficultyChanged.Remove(this, &MenuTutorialQuickWin::OnDifficultyChanged);
    m_SelectCampaignManager->CurrentCampaignChanged.Remove(this, &MenuTutorialQuickWin::OnStateChanged);
}

// The cheap state tests come first, then the interface has to be at rest with no dialog open, and
// only then are the items searched.
bool MenuTutorialQuickWin::Check() {
    if (isRunning() || isCompleted() || !tutorialManager()->allTutorialsComplete()) return false;
    const auto won = m_CampaignManager->GetMission(kMissionWon);
    // Mission 8 must exist and be finished on Normal; progress on Hard does not count here.
    if (!won || !won->finishedNormal()) return false;
    if (!m_GuiModule->isScreenStateMachineInIdleState() || !m_GuiModule->visibleDialogs.empty()) return false;
    // The cast gives null on any other screen, which ends the check. The slots come from this
    // screen, so the lesson can start only there.
    const auto screen = m_GuiModule->currentScreen().As<HeroUpgradeScreen>();
    const auto hero = m_HeroManager->heroToShow();
    if (!screen || !hero) return false;
    // Weapon, ability and armor are tried in this order and the first match wins. The short
    // circuit matters because Qualifies writes the lesson's fields: after a match no later item
    // can overwrite them.
    return Qualifies(hero->weaponItem(), screen->weaponSlotGui(), "ID_Weapon") ||
           Qualifies(hero->abilityItem(), screen->abilitySlotGui(), "ID_Ability") ||
           Qualifies(hero->armorItem(), screen->armorSlotGui(), "ID_Armor");
}

// Tests one item and, on success, records it as the subject of the lesson. The fields are written
// only after the last test has passed, so a rejected item leaves them unchanged. The hero is used
// without a null test, which relies on Check having made it.
bool MenuTutorialQuickWin::Qualifies(IItem& item, const Engine::Ref<HeroSlotGui>& slot, const char* nameId) {
    const auto hero = m_HeroManager->heroToShow();
    const auto card = item.cardForUpgrade();
    // The item must be below the hero's level and still short of cards. With a price of 10 cards,
    // 7 in hand passes and 10 in hand is rejected, as nothing is missing then.
    if (!slot || !card || item.level() >= hero->level() || item.currentCards() >= item.cardPrice()) return false;
    const auto mission = MissionWithCard(card->id());
    if (!mission) return false;
    m_MissionWithCard = mission;
    m_TutorialHeroSlot = slot;
    m_UpgradeItemNameLoc = m_Localization ? m_Localization->Localize(nameId) : nameId;
    m_RequiredCard = card;
    // With a price of 10 cards and 7 in hand this is 3; the test above keeps it at 1 or more.
    m_RequiredCardCount = item.cardPrice() - item.currentCards();
    const auto wallet = m_Wallet->data();
    // Unlike the card count, this can be zero or negative: a price of 500 with 200 in the wallet
    // gives 300, with 800 it gives -300. Missing wallet data counts as a balance of 0.
    m_RequiredBucks = item.softPrice() - (wallet ? wallet->GetCurrency(CurrencyType::Soft) : 0);
    return true;
}

// Returns the first mission in list order that has exactly three Normal stars and holds the card
// among its Normal rewards, or null, in which case the item is turned down.
Engine::Ref<CampaignMission> MenuTutorialQuickWin::MissionWithCard(const std::string& cardId) const {
    for (const auto& mission : m_CampaignManager->campaigns())
        if (mission && mission->normalStars() == kQuickWinThreeStars &&
            mission->ContainCardReward(cardId, CampaignManager::Difficulty::Normal))
            return mission;
    return nullptr;
}

// The script.

void MenuTutorialQuickWin::StartTutorial() {
    MenuTutorialQuickWinBase::StartTutorial();
    StartRoutine(Run());
}

// Every part may return early, either because the lesson stopped or because a window or highlight
// was missing. The running state is therefore tested before each next part, and a stopped lesson
// leaves without calling EndTutorial.
Engine::Task<> MenuTutorialQuickWin::Run() {
    co_await HeroDetailsPart();
    if (isRunning()) co_await ShortcutDialogPart();
    if (isRunning()) co_await MissionDialogPart();
    if (isRunning()) co_await QuickPlayEndScreenPart();
    if (isRunning()) co_await UpgradeDialogPart();
    if (!isRunning()) co_return;
    m_Overlays->InstantHideAll();
    EndTutorial();
}

Engine::Task<> MenuTutorialQuickWin::HeroDetailsPart() {
    m_Overlays->ShowBlocker();
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    co_await Engine::Wait::NextFrame();
    m_Overlays->HideBlocker();
    // One open dialog is allowed here; the part holds back only while a second one lies on top.
    co_await While([this] { return m_GuiModule->visibleDialogs.size() >= 2; });
    // A local copy keeps the same slot through the suspensions below, even if the member changes.
    const auto slot = m_TutorialHeroSlot;
    if (!slot || !isRunning()) co_return;
    const auto highlight = m_Overlays->Highlight(slot->cardRectTransform);
    if (highlight) highlight->SetTapToContinue(true, false, 0);
    m_Overlays->Say(kQuickWinTextPosition, "ID_LetsPowerUpTheHero", m_UpgradeItemNameLoc);
    m_Overlays->PointAt(slot->cardRectTransform);
    // Without a highlight there is no tap to wait for: the player's own press on the framed card leads on.
    if (!highlight) co_return;
    // The tap closes the overlay, and the script then presses the slot itself. The running state
    // is tested again in between, because an overlay that vanished as the lesson stopped must not
    // open anything.
    co_await While([highlight] { return highlight->isOverlayShown(); });
    if (!isRunning()) co_return;
    slot->TutorialClick();
    m_Overlays->HideText();
    m_Overlays->HidePointer();
    m_Overlays->HideHighlight();
}

Engine::Task<> MenuTutorialQuickWin::ShortcutDialogPart() {
    // Lets one frame pass before the idle test, since right after the press the dialogs may still
    // read as idle.
    co_await Engine::Wait::NextFrame();
    // The finder lays out its shortcuts as it opens; until then there is no record to point at.
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    if (!isRunning()) co_return;
    const auto shortcuts = WindowOf(m_FindItemCardDialog);
    if (shortcuts) {
        // Points at the mission chosen by Qualifies. Scrolling is disabled so that the record
        // stays under the pointer.
        m_Overlays->PointAt(shortcuts->MissionShortcutRect(m_MissionWithCard));
        shortcuts->DisableScrolling();
    }
    // The mission dialog has to be the second one, above the finder: with one dialog open the
    // index is not read and the wait goes on. The lock also covers an entry whose dialog is
    // already gone.
    co_await Until([this] {
        const auto& dialogs = m_GuiModule->visibleDialogs;
        const auto second = dialogs.size() > 1 ? dialogs[1].Lock() : nullptr;
        return second && second.As<CampaignDialog>();
    });
    m_Overlays->HidePointer();
}

Engine::Task<> MenuTutorialQuickWin::MissionDialogPart() {
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    // The window is looked up after the dialogs have settled, as part of this call.
    co_await QuickWinButtonAsync(WindowOf(m_CampaignDialog), m_Overlays, "ID_SaveTimeQuickWin");
}

Engine::Task<> MenuTutorialQuickWin::QuickPlayEndScreenPart() {
    const auto end = co_await UntilQuickPlayEndScreenAsync(m_GuiModule, m_Overlays, WindowOf(m_PlayerLevelUpDialog));
    // Without an end screen only this part is left out; if the lesson still runs, Run goes on with
    // the upgrade dialog.
    if (!end || !isRunning()) co_return;
    const auto highlight = m_Overlays->Highlight(end->continueButtonRectTransform());
    m_Overlays->PointAt(end->continueButtonRectTransform());
    m_Overlays->Say(kQuickPlayEndTextPosition, "ID_FinishTheUpgrade");
    if (!highlight) co_return;
    // Works like the hero slot: the tap removes the overlay, and the script then presses Continue
    // for the player, provided the lesson is still running.
    co_await While([highlight] { return highlight->isOverlayShown(); });
    if (!isRunning()) co_return;
    end->TutorialClickContinue();
    m_Overlays->HideText();
    m_Overlays->HidePointer();
    m_Overlays->HideHighlight();
}

Engine::Task<> MenuTutorialQuickWin::UpgradeDialogPart() {
    // A level-up dialog is dealt with first; otherwise it could be taken for the dialog that the
    // waits below look for.
    co_await LevelUpIfShownAsync(WindowOf(m_PlayerLevelUpDialog), m_Overlays);
    m_Overlays->ShowBlocker();
    // Both waits are needed: idle alone does not tell that a dialog is there, and a visible dialog
    // may still be opening. The item dialog is looked up only after both.
    co_await Until([this] { return !m_GuiModule->visibleDialogs.empty(); });
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideBlocker();
    const auto item = WindowOf(m_ItemDetailDialog);
    if (item) m_Overlays->PointAt(item->upgradeRectTransform());
    // The pointer stays until the dialogs leave the idle state, which the press on the upgrade
    // button brings about; the lesson does not check that the upgrade itself succeeded.
    co_await While([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HidePointer();
}

}  // namespace Kelvo

/*
 * Runs the screen of abyssal stages on top of ZoneStagesScreen, adding the purchase cover, the
 * info and reset dialogs and the way back to the regular dark zone. The shown stage is found from
 * the inherited m_SelectedIndex, which must be current before the cover is initialized. A tapped
 * mission passes through the shared abyssal selection to the dialog, and an unlocked stage comes
 * back through that selection's StageUnlocked event. Connecting and disconnecting events mirror
 * each other around the base class's own calls.
 */
#include "game/modes/zones/gui/AbyssalZoneScreen.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/rewards/RewardManagerGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneDialog.h"
#include "game/modes/zones/gui/AbyssalZoneStageLockedGui.h"
#include "game/modes/zones/gui/DarkZoneCongratulationsDialog.h"
#include "game/modes/zones/gui/DarkZoneResetDialog.h"
#include "game/modes/zones/gui/DarkZoneScreen.h"
#include "game/modes/zones/gui/DarkZoneStageGui.h"
#include "game/modes/zones/gui/DarkZoneStageLockedGui.h"
#include "game/modes/zones/gui/ZoneInfoDialog.h"

namespace Kelvo {

KELVO_REGISTER(AbyssalZoneScreen);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;
}  // namespace

void AbyssalZoneScreen::Describe(Engine::Type<AbyssalZoneScreen>& type) {
    using S = AbyssalZoneScreen;
    type.Name("Kelvo::AbyssalZoneScreen")
        .Base<ZoneStagesScreen>()
        .Field("m_LockedCover", &S::m_LockedCover)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_ResetButton", &S::m_ResetButton)
        .Field("m_ShopButton", &S::m_ShopButton)
        .Field("m_DarkZoneButton", &S::m_DarkZoneButton);
}

// The selection is passed to ConstructStages by copy, since it is still needed for m_Selection two
// lines later; the pool and the dialog cache are moved, as this class keeps neither.
void AbyssalZoneScreen::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                                  Engine::Ref<SelectAbyssalZoneManager> selection,
                                  Engine::Ref<SelectDarkZoneManager> darkZoneSelection,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
    ConstructStages(std::move(darkZoneManager), selection, std::move(guiPool.value), std::move(dialogCache.value),
                    menu.value ? menu.value->Reference<StoreDialog>() : nullptr);
    m_Selection = std::move(selection);
    m_DarkZoneSelection = std::move(darkZoneSelection);
    m_Unlocks = std::move(unlocks.value);
    // With no menu the five references below stay null, while the managers above are already
    // stored.
    if (!menu.value) return;
    m_DarkZoneScreen = menu.value->Reference<DarkZoneScreen>();
    m_Dialog = menu.value->Reference<AbyssalZoneDialog>();
    m_CongratulationsDialog = menu.value->Reference<AbyssalZoneCongratulationsDialog>();
    m_InfoDialog = menu.value->Reference<AbyssalZoneInfoDialog>();
    m_ResetDialog = menu.value->Reference<DarkZoneResetDialog>();
}

// The base part runs on every call, but the handlers are added once. Without the m_Connected guard
// a second call would register them again, and one tap would run each handler twice.
void AbyssalZoneScreen::FirstInitialize() {
    ZoneStagesScreen::FirstInitialize();
    if (m_Connected) return;
    using S = AbyssalZoneScreen;
    // OnDarkZoneShopClicked is not declared in this class but inherited; the other three handlers
    // are its own.
    const std::pair<Engine::Ref<Engine::Button>, void (S::*)()> buttons[] = {
        {m_InfoButton, &S::OnInfoClicked},
        {m_ResetButton, &S::OnResetClicked},
        {m_ShopButton, &S::OnDarkZoneShopClicked},
        {m_DarkZoneButton, &S::OnDarkZoneButtonClicked}};
    for (const auto& [button, handler] : buttons)
        if (button) button->onClick.Add(this, handler);
    if (m_LockedCover) m_LockedCover->FirstInitialize();
    m_Connected = true;
}

// Runs the base setup first, then offers the explanation, then marks the abyssal zone as seen. The
// seen mark is set on every call and is separate from the abyssalInfoShown flag that ShowInfoOnce
// checks.
void AbyssalZoneScreen::Initialize() {
    ZoneStagesScreen::Initialize();
    ShowInfoOnce();
    m_DarkZoneManager->SetSeenAbyssal();
}

void AbyssalZoneScreen::ConnectEvents() {
    ZoneStagesScreen::ConnectEvents();
    m_DarkZoneManager->data()->DarkZoneRefreshed.Add(this, &AbyssalZoneScreen::OnDarkZoneRefreshed);
    m_Selection->StageUnlocked.Add(this, &AbyssalZoneScreen::OnStageUnlocked);
}

// Undoes ConnectEvents in reverse order, with the base class last. An event added there needs its
// removal here, or it would keep calling a screen that has disconnected.
void AbyssalZoneScreen::DisconnectEvents() {
    m_Selection->StageUnlocked.RemoveAll(this);
    m_DarkZoneManager->data()->DarkZoneRefreshed.RemoveAll(this);
    ZoneStagesScreen::DisconnectEvents();
}

// The header's IsWaiting is the exact opposite of this, so the screen waits until the abyssal
// stages are loaded, whatever their count.
bool AbyssalZoneScreen::IsLoaded() const { return m_DarkZoneManager->data()->isAbyssalLoaded(); }

// Looks the stage up by index on each call instead of keeping it, so a changed stage list is
// picked up. With three stages the indexes 0 to 2 give a stage, while -1 and 3 give null; an empty
// or unloaded list gives null for any index.
Engine::Ref<AbyssalZoneStage> AbyssalZoneScreen::ShownAbyssalStage() const {
    const auto& stages = m_DarkZoneManager->data()->abyssalStages();
    if (!IsLoaded() || m_SelectedIndex < 0 || m_SelectedIndex >= static_cast<int32_t>(stages.size())) return nullptr;
    return stages[static_cast<size_t>(m_SelectedIndex)];
}

// The argument only tells whether there is a stage to show. The cover needs the abyssal type, so
// it gets the stage found through m_SelectedIndex; a null stage makes the cover hide.
void AbyssalZoneScreen::ShowStageExtras(const DarkZoneStageBase* stage) {
    SetActive(m_ResetButton, IsLoaded());
    if (m_LockedCover) m_LockedCover->Initialize(stage ? ShownAbyssalStage() : nullptr);
}

// The flag is set before the dialog opens, so later calls return early. Without an unlock record
// nothing opens by itself, though the info button still works.
void AbyssalZoneScreen::ShowInfoOnce() {
    const auto record = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (!record || record->abyssalInfoShown()) return;
    record->abyssalInfoShown(true);
    OnInfoClicked();
}

void AbyssalZoneScreen::OnInfoClicked() {
    if (const auto dialog = Window(m_InfoDialog)) m_GuiModule->ShowDialog(dialog);
}

void AbyssalZoneScreen::OnResetClicked() {
    if (const auto dialog = Window(m_ResetDialog)) m_GuiModule->ShowDialog(dialog);
}

// The selection is written before the dialog is shown, because the dialog asks it for the mission.
void AbyssalZoneScreen::OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission) {
    // A stage not bought yet plays nothing: its cover offers the purchase.
    const auto stage = ShownAbyssalStage();
    if (!stage || !stage->bought()) return;
    m_Selection->SetMission(mission);
    if (const auto dialog = Window(m_Dialog)) m_GuiModule->ShowDialog(dialog);
}

// Gives the base screen the abyssal congratulations in place of another zone's.
Engine::Ref<Tarnwick::Core::GUIDialog> AbyssalZoneScreen::CongratulationsDialog() const {
    return Window(m_CongratulationsDialog);
}

// Follows the selection to its current stage and then sets up the cover for it. The index has to
// change first, since ShownAbyssalStage reads it; a stage that is open and bought leaves the cover
// hidden.
void AbyssalZoneScreen::OnStageUnlocked() {
    m_SelectedIndex = m_Selection->currentAbyssalZoneStageIndex();
    if (m_LockedCover) m_LockedCover->Initialize(ShownAbyssalStage());
}

// Leaves the abyssal screen, as the player's place on the old ladder no longer applies.
void AbyssalZoneScreen::OnDarkZoneRefreshed() {
    // A new ladder starts on the regular stages.
    m_DarkZoneSelection->SetActualDarkZoneStage();
    if (const auto screen = Window(m_DarkZoneScreen)) m_GuiModule->ShowScreen(screen);
}

// The regular selection is moved to its first stage with something left to do, or else the last
// one, before the screen opens, so the player does not land on a stage left selected earlier.
void AbyssalZoneScreen::OnDarkZoneButtonClicked() {
    m_DarkZoneSelection->SetActualDarkZoneStage();
    if (const auto screen = Window(m_DarkZoneScreen)) m_GuiModule->ShowScreen(screen);
}

// The cover gets its BeforeHide call ahead of the base class's own disabling.
void AbyssalZoneScreen::OnDisable() {
    if (m_LockedCover) m_LockedCover->BeforeHide();
    ZoneStagesScreen::OnDisable();
}

// Removes this screen's handlers from the same four buttons that FirstInitialize connected; a
// button added there belongs in this list too.
void AbyssalZoneScreen::OnDestroy() {
    for (const auto& button : {m_InfoButton, m_ResetButton, m_ShopButton, m_DarkZoneButton})
        if (button) button->onClick.RemoveAll(this);
    ZoneStagesScreen::OnDestroy();
}

}  // namespace Kelvo

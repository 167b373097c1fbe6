/*
 * Warns that the team is below the recommended power and lets the player go on, upgrade heroes or
 * close. The opener calls ShowDialog with a callback, which is kept only while the dialog is up:
 * continuing answers it with true, and OnDisable drops it. The check box writes straight through
 * to the saved warning setting, whichever button follows. The list of heroes to upgrade is read
 * from the dialog cache at the click, so the opener has to fill it beforehand.
 */
#include "game/menu/dialogs/RecommendedPowerDialog.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/HeroesGuiNotification.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/level/HeroLevelAndExperienceGui.h"
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"
#include "game/menu/heroes/level/NanobotRecordGui.h"
#include "game/menu/heroes/list/FilteredHeroGroupGui.h"
#include "game/menu/heroes/list/HeroSelectScreen.h"
#include "game/menu/heroes/records/HeroSelectRecord.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/skills/HeroSkillUpgradeGui.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/heroes/upgrade/HeroPowerGui.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/widgets/CheckBoxGui.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(RecommendedPowerDialog);

void RecommendedPowerDialog::Describe(Engine::Type<RecommendedPowerDialog>& type) {
    type.Name("Kelvo::RecommendedPowerDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Texture", &RecommendedPowerDialog::m_Texture)
        .Field("m_ContinueButton", &RecommendedPowerDialog::m_ContinueButton)
        .Field("m_UpgradeHeroesButton", &RecommendedPowerDialog::m_UpgradeHeroesButton)
        .Field("m_CheckBox", &RecommendedPowerDialog::m_CheckBox)
        .Field("m_CloseButton", &RecommendedPowerDialog::m_CloseButton);
}

// The textures loader and the menu are optional and are tested before use. The manager and the two
// caches are required and are used without a test.
void RecommendedPowerDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                       Engine::Ref<RecommendedPowerManager> recommendedPowerManager,
                                       Engine::Ref<DialogCache> dialogCache, Engine::Ref<ScreenCache> screenCache,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_TexturesLoader = std::move(texturesLoader.value);
    m_RecommendedPowerManager = std::move(recommendedPowerManager);
    m_DialogCache = std::move(dialogCache);
    m_ScreenCache = std::move(screenCache);
    // What is kept is a reference to the screen, not the screen itself; it is resolved when the
    // player chooses to upgrade. Without a menu it stays empty.
    if (menu.value) m_HeroSelectScreen = menu.value->Reference<HeroSelectScreen>();
}

// The callback is stored before the dialog is shown, so it is in place for the first click. A
// second call replaces the earlier callback, which then gets no answer.
void RecommendedPowerDialog::ShowDialog(ReturnAction callback) {
    m_ReturnAction = std::move(callback);
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void RecommendedPowerDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &RecommendedPowerDialog::OnContinue);
    if (m_UpgradeHeroesButton) m_UpgradeHeroesButton->onClick.Add(this, &RecommendedPowerDialog::OnUpgradeHeroes);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RecommendedPowerDialog::OnClose);
    // The check box has its own Clicked event, separate from the buttons' onClick, and both are
    // disconnected in OnDestroy.
    if (m_CheckBox) m_CheckBox->Clicked.Add(this, &RecommendedPowerDialog::OnCheckBoxClicked);
}

void RecommendedPowerDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_TexturesLoader && m_Texture) m_TexturesLoader->SetTexture(kTexture, m_LoadedTexture, *m_Texture);
    // The box means "do not show again", the opposite of the stored flag: with the warning on,
    // showLowPowerWarning is true and the box starts unticked.
    if (m_CheckBox) m_CheckBox->SetCheck(!m_RecommendedPowerManager->data()->showLowPowerWarning());
}

void RecommendedPowerDialog::OnCheckBoxClicked() {
    // The same inversion on the way back: a ticked box stores false, which turns the warning off.
    // It takes effect at once, even if the player then closes the dialog.
    if (m_CheckBox) m_RecommendedPowerManager->data()->SetShowLowPowerWarning(!m_CheckBox->check());
}

// Hands the player's decision to the opener; true means go on. An empty callback is allowed and
// nothing happens then.
void RecommendedPowerDialog::Return(bool goOn) {
    // A copy runs: the callback may hide this dialog, and hiding forgets the callback.
    if (auto action = m_ReturnAction) action(goOn);
}

// Continuing does not hide the dialog here; that is left to the callback, which knows what comes
// next.
void RecommendedPowerDialog::OnContinue() { Return(true); }

void RecommendedPowerDialog::OnUpgradeHeroes() {
    // Set before the screen is shown, so the highlight is ready when the hero list opens.
    m_ScreenCache->SetHighlightHeroes(&m_DialogCache->upgradeHeroesList());
    // The reference may be missing or may resolve to no screen; either way the condition is false
    // and no screen is shown. The empty Ref gives both branches of the conditional the same type.
    if (const auto screen = m_HeroSelectScreen ? m_HeroSelectScreen->Value() : Engine::Ref<HeroSelectScreen>())
        m_GuiModule->ShowScreen(screen);
    m_DialogCache->HideAllUnImportantDialogues();
    Return(false);
}

void RecommendedPowerDialog::OnClose() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    Return(false);
}

// The back action takes the same path as the close button, so both must keep the same outcome.
void RecommendedPowerDialog::OnBack() { OnClose(); }

void RecommendedPowerDialog::OnDisable() {
    GUIDialog::OnDisable();
    // The name is tested as well, so a dialog that has no texture loaded does not call the loader.
    if (m_TexturesLoader && m_Texture && !m_LoadedTexture.empty())
        m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_Texture);
    // The callback belongs to one showing. Dropping it keeps a later showing from answering an
    // earlier opener, and frees whatever the callback captured.
    m_ReturnAction = {};
}

void RecommendedPowerDialog::OnDestroy() {
    // RemoveAll takes off every handler this object added to a button, so the handlers need not be
    // named again. It runs before the base class cleans up, while the button references are still
    // held.
    for (const auto& button : {m_ContinueButton, m_UpgradeHeroesButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    if (m_CheckBox) m_CheckBox->Clicked.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo

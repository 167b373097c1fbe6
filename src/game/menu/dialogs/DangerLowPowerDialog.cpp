/*
 * Warns that the selected team is short of power and offers to play anyway or to upgrade heroes.
 * ShowDialog stores the opener's callback and puts the dialog up; Initialize then fills in the
 * picture, the missing power and the check box. The missing power and the heroes to upgrade come
 * from the dialog cache, so they must be there before the dialog is shown. The check box writes
 * straight to the recommended-power data, independently of which button is pressed.
 */
#include "game/menu/dialogs/DangerLowPowerDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotEnoughPowerDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/widgets/CheckBoxGui.h"
#include "game/model/hints/RecommendedPowerManager.h"

namespace Kelvo {

KELVO_REGISTER(DangerLowPowerDialog);

namespace {
constexpr const char* kWarningTexture = "kelvo-menu-warning-zombie-icon";
}

void DangerLowPowerDialog::Describe(Engine::Type<DangerLowPowerDialog>& type) {
    using D = DangerLowPowerDialog;
    type.Name("Kelvo::DangerLowPowerDialog")
        .Base<PictureNoticeDialog>()
        .Field("m_Texture", &D::m_Texture)
        .Field("m_PlayButton", &D::m_PlayButton)
        .Field("m_UpgradeHeroesButton", &D::m_UpgradeHeroesButton)
        .Field("m_CheckBox", &D::m_CheckBox);
}

void DangerLowPowerDialog::Construct(Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPowerManager,
                                     Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                                     Engine::Optional<Engine::Ref<Menu>> menu) {
    // These services are optional. The manager is tested before use, while the screen cache and
    // the menu are handed on as pointers that may be null.
    m_RecommendedPowerManager = std::move(recommendedPowerManager.value);
    m_ScreenCache = std::move(screenCache.value);
    m_Menu = std::move(menu.value);
}

void DangerLowPowerDialog::ShowDialog(ReturnAction returnAction) {
    // Each showing needs its own callback, because OnDisable drops the stored one.
    m_ReturnAction = std::move(returnAction);
    if (m_GuiModule) m_GuiModule->ShowDialog(Engine::Ref<DangerLowPowerDialog>(this));
}

void DangerLowPowerDialog::FirstInitialize() {
    PictureNoticeDialog::FirstInitialize();
    // std::exchange returns the old value, so the first call gets false and connects the handlers,
    // and any later call stops here. Connecting twice would run a handler twice for one press.
    if (std::exchange(m_ButtonsConnected, true)) return;
    if (m_PlayButton) m_PlayButton->onClick.Add(this, &DangerLowPowerDialog::OnPlayClicked);
    if (m_UpgradeHeroesButton) m_UpgradeHeroesButton->onClick.Add(this, &DangerLowPowerDialog::OnUpgradeHeroesClicked);
    if (m_CheckBox) m_CheckBox->Clicked.Add(this, &DangerLowPowerDialog::OnCheckBoxClicked);
}

void DangerLowPowerDialog::Initialize() {
    PictureNoticeDialog::Initialize();
    ShowPicture(kWarningTexture);
    // The description keeps its previous text if the label, the cache or the localization is
    // missing.
    if (m_Description && m_DialogCache && localization)
        m_Description->SetText(
            localization->LocalizeFormat("ID_YourSelectedTeamIsXPowerBelow",
                                         {Tarnwick::Core::NumberFormatting::Format(m_DialogCache->missingPower())}));
    const auto& data = m_RecommendedPowerManager ? m_RecommendedPowerManager->data() : nullptr;
    // The box means the opposite of the stored flag: while the warning is enabled (true) the box
    // starts unticked. OnCheckBoxClicked applies the same inversion when it writes back.
    if (m_CheckBox && data) m_CheckBox->SetCheck(!data->showNotEnoughPowerWarning());
}

void DangerLowPowerDialog::OnCheckBoxClicked() {
    // A ticked box stops the warning from coming back.
    if (m_CheckBox && m_RecommendedPowerManager && m_RecommendedPowerManager->data())
        m_RecommendedPowerManager->data()->SetShowNotEnoughPowerWarning(!m_CheckBox->check());
}

void DangerLowPowerDialog::OnPlayClicked() {
    // The opener starts the mission, and hides every dialog as it does; this one stays until then.
    if (m_ReturnAction) m_ReturnAction(true);
}

void DangerLowPowerDialog::OnUpgradeHeroesClicked() {
    if (m_DialogCache) {
        // A vector of its own keeps the list intact even if the call below changes the cache,
        // which it also receives.
        const std::vector<Engine::Ref<Hero>> heroes = m_DialogCache->upgradeHeroesList();
        NotEnoughPowerDialog::ShowHeroesToUpgrade(heroes, m_ScreenCache.get(), *m_DialogCache, m_Menu.get());
    }
    Answer(false);
}

void DangerLowPowerDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<DangerLowPowerDialog>(this));
    Answer(false);
}

void DangerLowPowerDialog::Answer(bool play) {
    if (m_ReturnAction) m_ReturnAction(play);
}

void DangerLowPowerDialog::OnDisable() {
    // Releases whatever the callback captured and keeps a later showing from answering an earlier
    // opener.
    m_ReturnAction = {};
    PictureNoticeDialog::OnDisable();
}

void DangerLowPowerDialog::OnDestroy() {
    PictureNoticeDialog::OnDestroy();
    // Nothing was attached if FirstInitialize never ran.
    if (!m_ButtonsConnected) return;
    // The widgets' events hold handlers bound to this dialog, so they are detached before it goes
    // away; each widget is tested, as it was when connecting.
    if (m_PlayButton) m_PlayButton->onClick.RemoveAll(this);
    if (m_UpgradeHeroesButton) m_UpgradeHeroesButton->onClick.RemoveAll(this);
    if (m_CheckBox) m_CheckBox->Clicked.RemoveAll(this);
}

}  // namespace Kelvo

/*
 * Explains why a store is closed and offers the way to the campaign mission that opens it. The
 * store comes from the dialog cache each time the dialog initialises, is held while the dialog is
 * enabled and is dropped in OnDisable. Button handlers are attached once in FirstInitialize and
 * removed in OnDestroy.
 */
#include "game/menu/shop/stores/StoreLockedDialog.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/store/IStoreData.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(StoreLockedDialog);

void StoreLockedDialog::Describe(Engine::Type<StoreLockedDialog>& type) {
    type.Name("Kelvo::StoreLockedDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TitleText", &StoreLockedDialog::m_TitleText)
        .Field("m_IconImage", &StoreLockedDialog::m_IconImage)
        .Field("m_StoreLockedDescriptionText", &StoreLockedDialog::m_StoreLockedDescriptionText)
        .Field("m_StoreUnlockDescriptionText", &StoreLockedDialog::m_StoreUnlockDescriptionText)
        .Field("m_GoToCampaignButton", &StoreLockedDialog::m_GoToCampaignButton)
        .Field("m_CloseButton", &StoreLockedDialog::m_CloseButton);
}

// The dialog cache is the one required service; Initialize reads it through m_Lead without a test.
// The values for m_Lead are matched by position, so their order here must stay in step with
// CampaignLead.
void StoreLockedDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                  Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                  Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                                  Engine::Optional<Engine::Ref<Menu>> menu) {
    m_TexturesLoader = std::move(texturesLoader.value);
    m_Lead = {std::move(selectCampaignManager.value), std::move(shortcutLocationManager.value), std::move(dialogCache),
              std::move(menu.value)};
}

void StoreLockedDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_GoToCampaignButton) m_GoToCampaignButton->onClick.Add(this, &StoreLockedDialog::OnGoToCampaign);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &StoreLockedDialog::OnClose);
}

// Fills the dialog as far as its data allows: without localization only the icon is set, and
// without a store only the icon and the title.
void StoreLockedDialog::Initialize() {
    GUIDialog::Initialize();
    // The opener must have put the store into the cache before this runs.
    m_StoreData = m_Lead.dialogCache->storeData();
    if (m_TexturesLoader && m_IconImage) m_TexturesLoader->SetTexture(kLockTexture, m_LoadedTexture, *m_IconImage);
    if (!localization) return;
    if (m_TitleText) m_TitleText->SetText(localization->Localize("ID_StoreLocked"));
    if (!m_StoreData) return;
    const std::string mode = localization->Localize(m_StoreData->unlockGameModeLocId());
    // May be null. The unlock text then gets an empty world name and the campaign button is
    // hidden.
    const auto mission = m_StoreData->unlockMission();
    if (m_StoreLockedDescriptionText)
        m_StoreLockedDescriptionText->SetText(localization->LocalizeFormat(
            "ID_StoreLockedDescription", {localization->Localize(m_StoreData->storeNameLocId()), mode}));
    if (m_StoreUnlockDescriptionText)
        m_StoreUnlockDescriptionText->SetText(localization->LocalizeFormat(
            "ID_StoreUnlockDescription", {mode, mission ? mission->missionWorldName() : std::string()}));
    // A store whose mode opens without a campaign mission has no way to show.
    if (m_GoToCampaignButton) m_GoToCampaignButton->gameObject().SetActive(static_cast<bool>(mission));
}

// The mission is asked for again at the tap rather than kept from Initialize; without a store the
// tap does nothing.
void StoreLockedDialog::OnGoToCampaign() {
    if (m_StoreData) m_Lead.GoTo(m_StoreData->unlockMission(), *m_GuiModule);
}

void StoreLockedDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void StoreLockedDialog::OnDisable() {
    // Uses the same m_LoadedTexture as Initialize, so the loader is told which texture this dialog
    // had set.
    if (m_TexturesLoader && m_IconImage) m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_IconImage);
    // Releases the store, so a reopened dialog takes its data from the cache anew.
    m_StoreData = {};
    GUIDialog::OnDisable();
}

void StoreLockedDialog::OnDestroy() {
    // These must be the buttons FirstInitialize attached to, or a button could keep a handler of a
    // destroyed dialog.
    for (const auto& button : {m_GoToCampaignButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo

#include "game/modes/offline/menu/OfflineModeLockedDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/module/GUIModule.h"
#include "game/modes/offline/CampaignManagerOffline.h"

namespace Kelvo {

KELVO_REGISTER(OfflineModeLockedDialog);

void OfflineModeLockedDialog::Construct(
    Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_CampaignManagerOffline = std::move(campaignManagerOffline);
    m_TexturesLoader = std::move(texturesLoader.value);
}

void OfflineModeLockedDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_Connected || !m_CloseButton) return;
    m_CloseButton->onClick.Add(this, &OfflineModeLockedDialog::OnCloseClicked);
    m_Connected = true;
}

void OfflineModeLockedDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_TexturesLoader && m_IconImage) m_TexturesLoader->SetTexture(kLockTexture, m_LoadedTexture, *m_IconImage);
    const auto& from = m_CampaignManagerOffline->previousOfflineMission();
    if (m_Description && localization)
        m_Description->SetText(localization->LocalizeFormat("ID_OfflineMissionXLockedDescription",
                                                            {from ? from->missionName() : std::string()}));
}

void OfflineModeLockedDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OfflineModeLockedDialog::OnDisable() {
    if (m_TexturesLoader && m_IconImage) m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_IconImage);
    GUIDialog::OnDisable();
}

void OfflineModeLockedDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo

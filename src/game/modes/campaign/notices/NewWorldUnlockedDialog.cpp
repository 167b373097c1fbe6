/*
 * Congratulates the player on a finished world and offers the next one. Initialize reads the
 * finished world from the dialog cache and fills the map image and the text from the world looks;
 * OnButtonClicked uses the stored world to select its successor.
 */
#include "game/modes/campaign/notices/NewWorldUnlockedDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"

namespace Kelvo {

KELVO_REGISTER(NewWorldUnlockedDialog);

void NewWorldUnlockedDialog::Describe(Engine::Type<NewWorldUnlockedDialog>& type) {
    type.Name("Kelvo::NewWorldUnlockedDialog")
        .Base<NoticeDialog>()
        .Field("m_MapImage", &NewWorldUnlockedDialog::m_MapImage)
        .Field("m_MiddleText", &NewWorldUnlockedDialog::m_MiddleText)
        .Field("m_Button", &NewWorldUnlockedDialog::m_Button);
}

void NewWorldUnlockedDialog::Construct(Engine::Ref<CampaignManager> campaignManager,
                                       Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                       Engine::Ref<DialogCache> dialogCache) {
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_DialogCache = std::move(dialogCache);
}

void NewWorldUnlockedDialog::FirstInitialize() {
    NoticeDialog::FirstInitialize();
    // A second handler would make one click close the dialog and select the world twice.
    if (m_ButtonsConnected) return;
    if (m_Button) m_Button->onClick.Add(this, &NewWorldUnlockedDialog::OnButtonClicked);
    m_ButtonsConnected = true;
}

void NewWorldUnlockedDialog::Initialize() {
    NoticeDialog::Initialize();
    m_World = m_DialogCache ? m_DialogCache->worldFinished() : nullptr;
    const auto& looks = m_CampaignManager ? m_CampaignManager->worldLooks() : nullptr;
    // Image and text stay as they were when one of these is missing.
    if (!m_World || !looks || !localization) return;
    const int32_t number = m_World->world;
    // A world without a look shows no map, only the words.
    const auto look = looks->GetDefinition(number);
    if (m_MapImage) {
        m_MapImage->gameObject().SetActive(static_cast<bool>(look));
        if (look) {
            m_MapImage->SetSprite(look->mapSpriteName);
            // Has to follow SetSprite, because the native size is taken from the sprite; the other
            // way round, the image would keep the size of the previous map.
            m_MapImage->SetNativeSize();
            Engine::RectTransform::Of(m_MapImage->gameObject())
                ->SetAnchoredPosition(Engine::Vector2(look->iconPositionX, look->iconPositionY));
        }
    }
    // Finishing world 3 names world 3 as cleaned and world 4 as the next.
    if (m_MiddleText)
        m_MiddleText->SetText(
            localization->LocalizeFormat("ID_YouHaveCleanedRegionXMoveToRegionY",
                                         {localization->Localize(looks->GetLocalizationWithNumber(number)),
                                          localization->Localize(looks->GetLocalizationWithNumber(number + 1))}));
}

// Closes first, so the button works as a plain close button even when no world was recorded.
void NewWorldUnlockedDialog::OnButtonClicked() {
    OnCloseClicked();
    if (!m_World || !m_SelectCampaignManager) return;
    // After a world with no successor, GetWorld yields nothing and the current selection stays.
    if (auto next = m_SelectCampaignManager->GetWorld(m_World->world + 1))
        m_SelectCampaignManager->SelectWorld(next, false);
}

void NewWorldUnlockedDialog::OnDestroy() {
    NoticeDialog::OnDestroy();
    // Takes back the handler from FirstInitialize, so the button cannot call a destroyed dialog.
    if (m_ButtonsConnected && m_Button) m_Button->onClick.Remove(this, &NewWorldUnlockedDialog::OnButtonClicked);
}

}  // namespace Kelvo

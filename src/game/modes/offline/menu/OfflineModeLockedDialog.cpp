/*
 * Fills a picture notice with the lock texture and a line naming the mission that has to be won
 * first. That mission is read from the campaign manager whenever Initialize runs, so a caller must
 * store it there before showing the dialog.
 */
#include "game/modes/offline/menu/OfflineModeLockedDialog.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/modes/offline/CampaignManagerOffline.h"

namespace Kelvo {

KELVO_REGISTER(OfflineModeLockedDialog);

void OfflineModeLockedDialog::Describe(Engine::Type<OfflineModeLockedDialog>& type) {
    type.Name("Kelvo::OfflineModeLockedDialog")
        .Base<PictureNoticeDialog>()
        .Field("m_IconImage", &OfflineModeLockedDialog::m_IconImage);
}

void OfflineModeLockedDialog::Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline) {
    m_CampaignManagerOffline = std::move(campaignManagerOffline);
}

void OfflineModeLockedDialog::Initialize() {
    PictureNoticeDialog::Initialize();
    ShowPicture(kLockTexture);
    // May be null: the line is then still written, with an empty mission name in it.
    const auto& from = m_CampaignManagerOffline->previousOfflineMission();
    if (m_Description && localization)
        m_Description->SetText(localization->LocalizeFormat("ID_OfflineMissionXLockedDescription",
                                                            {from ? from->missionName() : std::string()}));
}

}  // namespace Kelvo

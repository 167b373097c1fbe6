#pragma once
#include "game/menu/dialogs/PictureNoticeDialog.h"

namespace Kelvo {

class CampaignManagerOffline;

/// Says that the next offline mission is locked until the one it was asked from is won, under a lock.
class OfflineModeLockedDialog : public PictureNoticeDialog {
public:
    static constexpr const char* kLockTexture = "kelvo-menu-lock-ico-big";

    static void Describe(Engine::Type<OfflineModeLockedDialog>& type);
    void Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline);

protected:
    void Initialize() override;
    Engine::Ref<Engine::RawImage> picture() const override { return m_IconImage; }

private:
    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<CampaignManagerOffline> m_CampaignManagerOffline;
};

}  // namespace Kelvo

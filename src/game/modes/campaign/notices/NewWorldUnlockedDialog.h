#pragma once
#include "game/modes/campaign/notices/NoticeDialog.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class CampaignManager;
class CampaignWorld;
class DialogCache;
class SelectCampaignManager;

/// Congratulates on clearing a world and moves the campaign map on to the next one. The map puts the world just
/// cleared in `DialogCache::worldFinished`.
class NewWorldUnlockedDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<NewWorldUnlockedDialog>& type);
    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager, Engine::Ref<DialogCache> dialogCache);

    void OnButtonClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> m_MapImage;
    Engine::Ref<Engine::Text> m_MiddleText;
    Engine::Ref<Engine::Button> m_Button;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CampaignWorld> m_World;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo

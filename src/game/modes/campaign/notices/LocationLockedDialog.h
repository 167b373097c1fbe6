#pragma once
#include <string>

#include "game/modes/campaign/notices/NoticeDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class CampaignManager;
class CampaignMission;
class DialogCache;
class GameModesUnlockManager;
class Menu;
class SelectCampaignManager;
class ShortcutLocationManager;

/// Says why a world or a mission cannot be played yet and offers to jump to the campaign mission that opens it.
/// The opener records the attempt in the dialog cache (`SetCampaign`, `SetCampaignWorld`, ...).
class LocationLockedDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<LocationLockedDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Menu>> menu,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager);

    void OnGoToCampaignClicked();
    void OnUnlockDailyOpsClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeHard(const CampaignMission& mission);
    bool isHardModeLocked() const;
    void SetTexts(const std::string& titleId, const std::string& description);

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::GameObject> m_BackgroundGradient;
    Engine::Ref<Engine::Button> m_GoToCampaignButton;
    Engine::Ref<Engine::Button> m_UnlockDailyOpsButton;
    Engine::Ref<Engine::Image> m_UnlockPriceIcon;
    Engine::Ref<Engine::Text> m_UnlockPriceText;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo

#pragma once
#include <string>

#include "game/model/records/core/Enums.h"
#include "game/modes/campaign/notices/NoticeDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class CampaignMission;
class DailyOpDialog;
class DailyOpMission;
class DailyOpsManager;
class DarkZoneMission;
class DialogCache;
class FindCurrencyDialog;
class GameModesUnlockManager;
class Menu;
class SelectCampaignManager;
class SelectDailyOpsManager;
class ShortcutLocationManager;
class Wallet;

/// Says why a world, a mission, a daily op or a zone mission cannot be played yet and offers to jump to the campaign
/// mission that opens it; a daily op whose category is closed today may be bought open until midnight and is then
/// played at once. The opener records the attempt in the dialog cache (`SetCampaign`, `SetCampaignWorld`, ...).
class LocationLockedDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<LocationLockedDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Menu>> menu,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager = {},
                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selectDailyOpsManager = {},
                   Engine::Optional<Engine::Ref<Wallet>> wallet = {});

    void OnGoToCampaignClicked();
    void OnUnlockDailyOpsClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeHard(const CampaignMission& mission);
    void InitializeDailyOp(const DailyOpMission& dailyOp);
    void InitializeDarkZone(const DarkZoneMission& mission);
    void OnDailyOpsUnlocked(ElementType category);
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
    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<SelectDailyOpsManager> m_SelectDailyOpsManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpDialog>> m_DailyOpDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    int32_t m_DailyOpsUnlockPrice = 0;
    bool m_EventsRegistered = false;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo

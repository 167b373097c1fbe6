#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpsCategoryButton;
class DailyOpInfoDialog;
class DailyOpsManager;
class DailyOpsMissionsScreen;
class GameModesScreen;
class GameModesUnlockManager;
class GuiNotification;
class GuiNotificationManager;
class HeroManager;
class SelectDailyOpsManager;

/// The way into the daily operations: one button per element category in the week's order, each saying whether
/// its ladder is open today, opens tomorrow or is closed, the wins left, and when its day ends or starts. Today's
/// element's hero and hint stand above them, and a badge on the close button tells of news elsewhere in the menu.
class DailyOpsScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<DailyOpsScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {},
                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures = {},
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { OnCloseClicked(); }
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowTodayHero();
    void OnCloseClicked();
    void OnInfoClicked();
    void UpdateNotification();
    void OnUpdateNotification(Engine::Ref<GuiNotification> notification);

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Text> m_HeroHint;
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::GameObject> m_MenuNotification;
    std::vector<Engine::Ref<DailyOpsCategoryButton>> m_DailyOpButtons;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<SelectDailyOpsManager> m_Selection;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    HeroBigPicture m_HeroPicture;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsMissionsScreen>> m_MissionsScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpInfoDialog>> m_InfoDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo

#pragma once
#include <string>
#include <vector>
#include "game/menu/tutorial/menu/MenuTutorialHelperAfterGuiTutorials.h"

#include "engine/core/Curve.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIWidget.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIScreen;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FooterButton;
class ConfirmDialog;
class GameModeLockedDialog;
class LoadingOverlay;
class IDebugAction;
class RelogEvent;

/// The bar of five buttons under the menu's screens: tasks, heroes, play, shop and alliance. It raises the
/// current screen's button, lights a badge where a feature behind a button has news, and keeps a button
/// padlocked until its campaign mission is won.
class FooterWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<FooterWidget>& type) {
        type.Name("Kelvo::FooterWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_TasksNotification", &FooterWidget::m_TasksNotification)
            .Field("m_HeroNotification", &FooterWidget::m_HeroNotification)
            .Field("m_PlayNotification", &FooterWidget::m_PlayNotification)
            .Field("m_ShopNotification", &FooterWidget::m_ShopNotification)
            .Field("m_AllianceNotification", &FooterWidget::m_AllianceNotification)
            .Field("m_InnerBorder", &FooterWidget::m_InnerBorder)
            .Field("m_OuterBorder", &FooterWidget::m_OuterBorder)
            .Field("m_InnerHighlightAlphaCurve", &FooterWidget::m_InnerHighlightAlphaCurve)
            .Field("m_OuterHighlightAlphaCurve", &FooterWidget::m_OuterHighlightAlphaCurve)
            .Field("m_Buttons", &FooterWidget::m_Buttons);
    }
    static constexpr int kTasksIndex = 0;
    static constexpr int kHeroesIndex = 1;
    static constexpr int kPlayIndex = 2;
    static constexpr int kShopIndex = 3;
    static constexpr int kAllianceIndex = 4;
    static constexpr float kDuration = 1.25f;
    /// The screens the buttons open, by class, in button order.
    static const std::vector<std::string>& screenClasses();

    void Construct(Engine::Ref<GuiNotificationManager> guiNotification,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager = {},
                   Engine::Optional<Engine::Ref<GameModeLockedDialog>> gameModeLockedDialog = {},
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog = {},
                   Engine::Optional<Engine::Ref<LoadingOverlay>> loadingOverlay = {},
                   Engine::Optional<Engine::Ref<MenuTutorialHelperAfterGuiTutorials>> afterTutorials = {});

    /// The locked look for a button a tutorial is about to point at.
    void TutorialLockButton(int index);
    /// Plays a button's unlock and completes once it has ended.
    Engine::Task<> AnimateButtonUnlockAsync(int index);
    Engine::Ref<Engine::RectTransform> ButtonRectTransform(int index) const;
    bool animatingShow() const { return m_AnimatingShow; }
    int selectedButton() const { return m_SelectedButton; }
    const std::vector<Engine::Ref<FooterButton>>& buttons() const { return m_Buttons; }
    /// Presses the button at `index` as a tap does.
    void Press(int index);
    /// The frame pulse a guide asks for, or its end.
    void StartHighlight();
    void StopHighlight();

private:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    int CurrentScreenIndex() const;
    Engine::Ref<Tarnwick::Core::GUIScreen> ScreenOf(int index) const;
    /// The screen of that class among the menu's; none when the menu has none.
    Engine::Ref<Tarnwick::Core::GUIScreen> ScreenNamed(const std::string& className) const;
    void HighlightAll(bool animate);
    void RefreshBadges(Engine::Ref<GuiNotification> changed);
    void OnScreenStateChanged();
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnDebugAction(const Engine::Ref<IDebugAction>& action);
    void OnRelog(const Engine::Ref<RelogEvent>& event);
    void SelectPlay();
    void OnTasks() { Press(kTasksIndex); }
    void OnHeroes() { Press(kHeroesIndex); }
    void OnPlay() { Press(kPlayIndex); }
    void OnShop() { Press(kShopIndex); }
    void OnAlliance() { Press(kAllianceIndex); }
    void ShowLocked(int index);
    Engine::Task<> AnimateShowAsync();
    void ResetFrames();

    Engine::Ref<Engine::Image> m_TasksNotification;
    Engine::Ref<Engine::Image> m_HeroNotification;
    Engine::Ref<Engine::Image> m_PlayNotification;
    Engine::Ref<Engine::Image> m_ShopNotification;
    Engine::Ref<Engine::Image> m_AllianceNotification;
    Engine::Ref<Engine::Image> m_InnerBorder;
    Engine::Ref<Engine::Image> m_OuterBorder;
    Engine::Ref<MenuTutorialHelperAfterGuiTutorials> m_AfterTutorials;
    Engine::AnimationCurve m_InnerHighlightAlphaCurve;
    Engine::AnimationCurve m_OuterHighlightAlphaCurve;
    std::vector<Engine::Ref<FooterButton>> m_Buttons;

    Engine::Ref<GuiNotificationManager> m_GuiNotification;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<GameModeLockedDialog> m_GameModeLockedDialog;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<LoadingOverlay> m_LoadingOverlay;
    int m_SelectedButton = kPlayIndex;
    std::vector<Engine::Tween> m_TweenList;
    bool m_AnimatingShow = false;
};

}  // namespace Kelvo

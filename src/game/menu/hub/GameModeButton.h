#pragma once
#include <string>
#include <vector>
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiMaterial.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/widgets/HighlightPulse.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Tarnwick::Core {
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignMission;
class ConfirmDialog;
class GameModeLockedDialog;
class GameModesUnlockManager;
class Menu;

/// One large button of the game-modes hub: a click opens its mode, a badge tells of something to collect and a
/// pulsing highlight of a mode opened whose screen was not visited yet.
class GameModeButton : public Engine::Component {
public:
    static void Describe(Engine::Type<GameModeButton>& type) {
        type.Name("Kelvo::GameModeButton")
            .Base<Engine::Component>()
            .Field("m_Button", &GameModeButton::m_Button)
            .Field("m_Notification", &GameModeButton::m_Notification)
            .Field("m_HighlightInner", &GameModeButton::m_HighlightInner)
            .Field("m_HighlightInnerAlphaCurve", &GameModeButton::m_HighlightInnerAlphaCurve)
            .Field("m_HighlightMiddle", &GameModeButton::m_HighlightMiddle)
            .Field("m_HighlightMiddleAlphaCurve", &GameModeButton::m_HighlightMiddleAlphaCurve)
            .Field("m_HighlightOuter", &GameModeButton::m_HighlightOuter)
            .Field("m_HighlightOuterAlphaCurve", &GameModeButton::m_HighlightOuterAlphaCurve);
    }

    /// Connects the click; the hub calls it once.
    void FirstInitialize();
    /// Refreshes the look and texts; the hub calls it on each of its initialisations.
    virtual void Initialize() {}
    void Click() { OnButtonClicked(); }
    bool highlighted() const { return m_Highlight.running(); }
    bool notificationShown() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnButtonClicked();
    void SetNotification(bool activeNotification);
    void SetHighlight(bool activeHighlight);
    /// Shows the badge while a kind of the list is on, and follows it until the button is disabled; an empty list
    /// keeps the badge off and follows nothing.
    void FollowBadge(const Engine::Ref<GuiNotificationManager>& manager, GuiNotificationManager::Types types);

private:
    void StartHighlight();
    void StopHighlight();
    void OnUpdateNotification(Engine::Ref<GuiNotification> changed);
    void StopFollowingBadge();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Notification;
    // Each layer fades in and out again over its second.
    Engine::Ref<Engine::Image> m_HighlightInner;
    Engine::AnimationCurve m_HighlightInnerAlphaCurve{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
    Engine::Ref<Engine::Image> m_HighlightMiddle;
    Engine::AnimationCurve m_HighlightMiddleAlphaCurve{{{0, 0, 0, 0}, {0.4f, 0.8f, 0, 0}, {1, 0, 0, 0}}};
    Engine::Ref<Engine::Image> m_HighlightOuter;
    Engine::AnimationCurve m_HighlightOuterAlphaCurve{{{0, 0, 0, 0}, {0.3f, 0.5f, 0, 0}, {1, 0, 0, 0}}};
    HighlightPulse m_Highlight;
    bool m_Connected = false;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    GuiNotificationManager::Types m_BadgeTypes;
    bool m_BadgeConnected = false;
};

/// A mode button that stays greyed, with a padlock and the mission that opens it, until the campaign opens it.
/// Its mode's screen comes from the menu by class; until a screen is built the hub says so and stays.
class LockAbleGameModeButton : public GameModeButton {
public:
    static void Describe(Engine::Type<LockAbleGameModeButton>& type) {
        type.Name("Kelvo::LockAbleGameModeButton")
            .Base<GameModeButton>()
            .Field("m_CanvasGroup", &LockAbleGameModeButton::m_CanvasGroup)
            .Field("m_Glow", &LockAbleGameModeButton::m_Glow)
            .Field("m_Background", &LockAbleGameModeButton::m_Background)
            .Field("m_Tiles", &LockAbleGameModeButton::m_Tiles)
            .Field("m_ModeImages", &LockAbleGameModeButton::m_ModeImages)
            .Field("m_TitleText", &LockAbleGameModeButton::m_TitleText)
            .Field("m_BottomBackground", &LockAbleGameModeButton::m_BottomBackground)
            .Field("m_BottomText", &LockAbleGameModeButton::m_BottomText)
            .Field("m_LockedGlow", &LockAbleGameModeButton::m_LockedGlow)
            .Field("m_LockedImage", &LockAbleGameModeButton::m_LockedImage);
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Menu>> menu,
                   Engine::Optional<Engine::Ref<GameModeLockedDialog>> gameModeLockedDialog,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager = {},
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog = {});

    void Initialize() override;
    bool locked() const { return m_GameModeLocked; }
    const Engine::Ref<Engine::Text>& bottomText() const { return m_BottomText; }

protected:
    virtual GameModesGui::GameMode mode() const = 0;
    virtual bool IsLocked() const = 0;
    virtual Engine::Ref<CampaignMission> LockMission() const = 0;
    /// The id the table gives the lock mission; -1 without it.
    virtual int32_t LockMissionId() const = 0;
    /// The class of the mode's own screen.
    virtual std::string_view screenClass() const = 0;
    /// The badge kinds of the mode; none keeps the badge off.
    virtual GuiNotificationManager::Types badgeTypes() const = 0;
    /// The line under the title once the mode is open.
    virtual std::string UnlockedText() const = 0;
    virtual void SetLook(bool locked);
    void OnButtonClicked() override;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<GameModeLockedDialog> m_GameModeLockedDialog;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;

private:
    std::string FinishText() const;

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Tiles;
    std::vector<Engine::Ref<Engine::Image>> m_ModeImages;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Image> m_BottomBackground;
    Engine::Ref<Engine::Text> m_BottomText;
    Engine::Ref<Engine::Image> m_LockedGlow;
    Engine::Ref<Engine::Image> m_LockedImage;
    // Greys the artwork while the mode is locked.
    Engine::Ref<Engine::UiMaterial> m_BlackAndWhiteMaterial = Engine::UiMaterial::Greyscale();
    bool m_GameModeLocked = true;
};

}  // namespace Kelvo

/*
 * Declares the header widget, which joins three kinds of state: interface parts named in Describe,
 * services handed to Construct, and a snapshot of level and experience that the bar animates. The
 * framework's overrides draw the parts and connect the events, and the private handlers then
 * update them one by one. Readers of the shown values see the snapshot and not the player's data.
 */
#pragma once
#include <cstdint>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

// Names are enough here because the class holds and passes these types through Engine::Ref; the
// source file includes the full headers of those it calls.
class AccountsDialog;
class GuiNotification;
class ProfileDialog;
class TutorialManager;
class SettingsDialog;
class GuiNotificationManager;
class PlayerDetailManager;
class PlayerLevelUpDialog;
class PlayerManager;
class PortraitsData;
class VipManager;

/// The main menu's top bar: the player's portrait, name, level with its experience bar, VIP level, the badge of
/// inbox and support news, and the profile and settings buttons. Gained experience fills the bar; a level gained
/// fills it, empties it and fills it again.
class HeaderWidget : public Tarnwick::Core::GUIWidget {
public:
    // Ties each field name to its member. The list matches the block of interface members below,
    // so a part added there needs its line here as well.
    static void Describe(Engine::Type<HeaderWidget>& type) {
        type.Name("Kelvo::HeaderWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_VipBackground", &HeaderWidget::m_VipBackground)
            .Field("m_VipLevelText", &HeaderWidget::m_VipLevelText)
            .Field("m_PlayerAvatar", &HeaderWidget::m_PlayerAvatar)
            .Field("m_PlayerLevelText", &HeaderWidget::m_PlayerLevelText)
            .Field("m_PlayerNameText", &HeaderWidget::m_PlayerNameText)
            .Field("m_LevelSlider", &HeaderWidget::m_LevelSlider)
            .Field("m_MaxLevelObject", &HeaderWidget::m_MaxLevelObject)
            .Field("m_ProfileButton", &HeaderWidget::m_ProfileButton)
            .Field("m_Badge", &HeaderWidget::m_Badge)
            .Field("m_SettingsButton", &HeaderWidget::m_SettingsButton)
            .Field("m_TutorialProfileButtonTransform", &HeaderWidget::m_TutorialProfileButtonTransform);
    }
    /// How long the bar takes to move, and to fill before a new level.
    static constexpr float kBarSeconds = 1;

    // The defaulted services can be left out at a cost: without the player manager the portrait is
    // not updated, without the menu the level-up, settings and profile dialogs cannot open, and
    // without the tutorial manager or the accounts dialog the profile button goes straight to the
    // profile.
    void Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Ref<GuiNotificationManager> notificationManager, Engine::Ref<VipManager> vipManager,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {},
                   Engine::Optional<Engine::Ref<AccountsDialog>> accountsDialog = {});

    /// The rectangle a tutorial lets the player tap through.
    const Engine::Ref<Engine::RectTransform>& tutorialProfileButtonTransform() const {
        return m_TutorialProfileButtonTransform;
    }
    /// The profile button's click, exactly as a tap.
    void TutorialClickThrough();

    // On a level gain this stays at the old level until the bar has filled, while the label
    // already shows the new one.
    int32_t shownLevel() const { return m_Level; }
    // Follows the bar step by step, so it can be below the player's real experience while the bar
    // moves.
    int64_t shownExperience() const { return m_Experience; }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;

    void SetVip();
    void SetPortrait();
    void SetLevel();
    void SetName();
    void CelebrateMissedLevelUp();
    // Null without a player manager; callers check before use.
    Engine::Ref<PortraitsData> portraitsData() const;
    // An empty notification means that the badge is refreshed whatever the news was about.
    void UpdateNotification(Engine::Ref<GuiNotification> notification);
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    // Serves both VIP events; their arguments are ignored because SetVip reads the level to
    // display from the manager.
    void OnVipChanged(int, int) { SetVip(); }
    void OnLevelUp(int32_t level);
    Engine::Task<> ShowLevelUpDialogAsync();
    void OnExperienceChanged();
    // Calls done after the target has been reached and drawn; left empty, nothing follows.
    void AnimateBar(int64_t target, float seconds, std::function<void()> done = {});
    void ShowBar();
    void OnProfileClicked();
    void OnSettingsClicked();

    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Image> m_PlayerAvatar;
    Engine::Ref<Engine::Text> m_PlayerLevelText;
    Engine::Ref<Engine::Text> m_PlayerNameText;
    Engine::Ref<Engine::Slider> m_LevelSlider;
    Engine::Ref<Engine::GameObject> m_MaxLevelObject;
    Engine::Ref<Engine::Button> m_ProfileButton;
    Engine::Ref<Engine::GameObject> m_Badge;
    Engine::Ref<Engine::Button> m_SettingsButton;
    Engine::Ref<Engine::RectTransform> m_TutorialProfileButtonTransform;

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<GuiNotificationManager> m_NotificationManager;
    Engine::Ref<VipManager> m_VipManager;
    // References and not the dialogs themselves: the level-up dialog is awaited, the other two are
    // asked for at the tap and may come back null.
    Engine::Ref<Tarnwick::Core::GUIReference<PlayerLevelUpDialog>> m_LevelUpDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<SettingsDialog>> m_SettingsDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ProfileDialog>> m_ProfileDialog;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<AccountsDialog> m_AccountsDialog;

    // The values on show. SetLevel takes all three from the player's data at once; in between,
    // AnimateBar moves the experience, and the level and maximum change when a filled bar starts
    // over.
    int32_t m_Level = 0;
    int64_t m_Experience = 0;
    // Zero makes the bar show empty, which also guards the division in ShowBar.
    int64_t m_MaxExperience = 0;
    // The one tween of the bar; a new animation kills it before starting its own.
    Engine::Tween m_BarTween;
    Engine::Tween m_Punch;
    // The bar's position with its fraction, set from m_Experience at the start of each animation.
    double m_BarValue = 0;
};

}  // namespace Kelvo

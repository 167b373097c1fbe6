/*
 * Declares the map's difficulty switch as a scene component with one button and two sides, each
 * side having its own text and notification image. The managers come in through Construct, and
 * Initialize then takes the difficulty to show, whether to animate the change and for how long.
 * The last difficulty, the tweens and two connection flags are kept as members between calls.
 */
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class SoundEntryBase;
class SoundsManager;
// Only named inside Engine::Ref below, so a declaration is enough here; code that reads the
// reference needs the full definition.
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class GameModeLockedDialog;
class GameModesUnlockManager;
class SelectCampaignManager;

/// The normal/hard switch of the campaign map, with a badge on each side for its claimable crates. Hard stays
/// padlocked until its unlock mission is won; a tap then explains what opens it.
class CampaignDifficultyButton : public Engine::Component {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr float kFrameY = 32;

    static void Describe(Engine::Type<CampaignDifficultyButton>& type);
    // Only the campaign manager is a plain Ref. The other five arrive wrapped in Optional, so code
    // that uses them has to allow for an empty one.
    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void FirstInitialize();
    void Initialize(Difficulty newDifficulty, bool animate, float dur);
    void SetHardDifficulty();
    // Gives callers the private SetNotifications, which takes no arguments and so works from what
    // the component already holds.
    void UpdateNotifications() { SetNotifications(); }
    void BeforeHide();
    void BeforeDestroy();
    void OnDifficultyClicked();

    Engine::Ref<Engine::RectTransform> rectTransform() const;
    bool hardLockShown() const;

private:
    void SetNotifications();
    void StopTweens();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Text> m_NormalText;
    Engine::Ref<Engine::Image> m_NotificationNormalMode;
    Engine::Ref<Engine::Text> m_HardText;
    Engine::Ref<Engine::Image> m_HardLock;
    Engine::Ref<Engine::Image> m_NotificationHardMode;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_SwitchToHardDifficultySound;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeLockedDialog>> m_GameModeLockedDialog;
    // A read before the first Initialize sees Normal.
    Difficulty m_Difficulty = Difficulty::Normal;
    // Tweens are held by value, which is why Tween.h is included in full instead of being forward
    // declared.
    std::vector<Engine::Tween> m_TweenList;
    bool m_HardLockSubscribed = false;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo

#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tween/Tween.h"
#include "game/model/tables/client/BottomButtonsConfig.h"

namespace Engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class ConfigurationsModule;
class EventAggregator;
class IGetDataServerAction;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;

/// One button of the footer: raised and lit while its screen is current, padlocked until its campaign mission is
/// won, with a press punch and a padlock-breaking unlock animation for the tutorials.
class FooterButton : public Engine::Component {
public:
    static void Describe(Engine::Type<FooterButton>& type) {
        type.Name("Kelvo::FooterButton")
            .Base<Engine::Component>()
            .Field("button", &FooterButton::button)
            .Field("m_CanvasGroup", &FooterButton::m_CanvasGroup)
            .Field("m_FillIcon", &FooterButton::m_FillIcon)
            .Field("m_Icon", &FooterButton::m_Icon)
            .Field("m_Text", &FooterButton::m_Text)
            .Field("m_SelectedImage", &FooterButton::m_SelectedImage)
            .Field("m_LockedIcon", &FooterButton::m_LockedIcon)
            .Field("m_UnlockButtonSound", &FooterButton::m_UnlockButtonSound);
    }
    static constexpr float kSelectedTopY = 44;
    static constexpr float kSelectedOriginalY = 24;
    static constexpr float kSelectedBottomY = -6;
    static constexpr float kIconRaisedY = 35;
    static constexpr float kIconRestY = 23;
    static constexpr float kHighlightSeconds = 0.2f;
    static constexpr int kMaxShakeCount = 6;

    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    /// Reads the lock table and follows its reloads.
    void FirstInitialize();
    /// Locks the button while the row's mission has no normal win.
    void Initialize(BottomButtonsConfig::Ids rowId);
    void SetHighlight(bool highlighted, bool animate);
    void SetLock(bool lockedLook);
    void TutorialSetLocked() { SetLock(true); }
    /// Breaks the padlock in time units of `dur` seconds after `delay` seconds of real time, then unlocks.
    void AnimateUnlock(float dur, float delay);

    /// What the player sees of the selection: the bar lit at its rest height and the icon lifted.
    bool raised() const;
    bool locked() const { return m_Locked; }
    bool animating() const { return m_Animating; }
    bool animatingUnlock() const { return m_AnimatingUnlock; }
    int missionId() const { return m_MissionId; }

    Engine::Ref<Engine::Button> button;

private:
    void OnDestroy() override;
    void LoadConfig();
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { LoadConfig(); }
    void OnPressed();
    void CompleteHighlight();
    void StopUnlock();
    void StartShake();
    void Shake();
    void FadeOutPadlock();
    Engine::Tween Fade(const Engine::Ref<Engine::Graphic>& graphic, float alpha, float seconds);
    Engine::Tween MoveY(const Engine::Ref<Engine::RectTransform>& rect, float y, float seconds);
    static void SetY(const Engine::Ref<Engine::Graphic>& graphic, float y);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_FillIcon;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_SelectedImage;
    Engine::Ref<Engine::Image> m_LockedIcon;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_UnlockButtonSound;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<BottomButtonsConfig> m_BottomButtonsConfig;
    Engine::Disposable m_Disposable;
    Engine::Tween m_ClickTween;
    std::vector<Engine::Tween> m_HighlightTweenList;
    std::vector<Engine::Tween> m_UnlockTweenList;
    Engine::Tween m_ShakeAnimation;
    int m_ShakeCount = 0;
    float m_Duration = 0;
    bool m_Locked = false;
    bool m_Animating = false;
    bool m_AnimatingUnlock = false;
    int m_MissionId = 0;
};

}  // namespace Kelvo

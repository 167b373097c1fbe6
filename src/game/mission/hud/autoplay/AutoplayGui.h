#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/player/AutoPlay.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class ButtonInGame;

/// The HUD's auto-play switch with the speed button beside it: a tap on the switch turns auto-play on or off, a
/// tap on the speed button raises the game speed a step and wraps to the first; when the VIP level does not allow
/// the next step a warning names the level needed. While the player has taken over the widget dims.
class AutoplayGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoplayGui>& type);
    void Construct(Engine::Ref<SettingsManager> settingsManager, Engine::Ref<AutoPlay> autoPlay,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();
    void HideAutoplay(bool hide);
    bool isHidden() const { return m_IsHidden; }
    const std::string& speedText() const { return m_SpeedTextContent; }
    const std::string& lowVipWarning() const { return m_LowVipWarningContent; }

private:
    void Update() override;
    void OnDestroy() override { BeforeHide(); }
    void OnSwitchClicked();
    void OnSpeedClicked();
    void SetAutoPlay(bool isOn, bool animate);
    void SetSpeedText(float newSpeed);
    bool IsVersusMission() const;
    void OnFailedToIncrement(float requestedSpeed, int requiredVipLevel);
    void OnTakeOver(bool state);
    void SetAlpha(float alpha);
    void FinishTweens();

    Engine::Ref<Engine::CanvasGroup> m_AutoplayCanvasGroup;
    Engine::Ref<ButtonInGame> m_AutoPlayButton;
    Engine::Ref<Engine::RectTransform> m_SwitchImage;
    Engine::Ref<Engine::Text> m_OffText;
    Engine::Ref<Engine::CanvasGroup> m_SpeedCanvasGroup;
    Engine::Ref<ButtonInGame> m_SpeedButton;
    Engine::Ref<Engine::RectTransform> m_SpeedRectTransform;
    std::vector<Engine::Ref<Engine::GameObject>> m_SpeedIndicators;
    Engine::Ref<Engine::Text> m_SpeedText;
    Engine::Ref<Engine::CanvasGroup> m_ErrorCanvasGroup;
    Engine::Ref<Engine::Text> m_LowVipWarning;

    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Tween m_AutoPlayTween;
    Engine::Tween m_SpeedTween;
    Engine::Tween m_WarningTween;
    Engine::Tween m_AutoPlayCanvasTween;
    Engine::Tween m_SpeedCanvasTween;
    Engine::Tween m_OffTextTween;
    bool m_ConnectedEvents = false;
    bool m_IsHidden = false;
    float m_TimeToHideWarning = 3.4028235e38f;
    std::string m_LowVipWarningContent;
    std::string m_SpeedTextContent;
};

}  // namespace Kelvo

#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ButtonInGame;
class SettingValueData;
class SettingValueDataBool;
class SettingValueDataFloat;
class SliderInGame;

/// One row of the pause screen's settings: a header, a volume slider or an on/off switch, bound to the setting
/// it reads and writes, with the VIP badge of a locked row.
// TODO(hud): rows with a choice of values, for the settings that offer more than two.
class PauseSettingRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<PauseSettingRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    void Initialize(const Engine::Ref<SettingValueData>& data);
    void SetLook(const SettingValueData& data);
    void BeforeHide();
    bool onOffState() const { return m_OnOffState; }
    void OnOnOffClicked();

private:
    void OnSliderValueChanged();
    void InitializeOnOffButton(bool animate);
    void StopSwitchAnimation();
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::GameObject> m_SettingPart;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<SliderInGame> m_SliderInGame;
    Engine::Ref<Engine::Slider> m_Slider;
    Engine::Ref<Engine::Image> m_SliderHandle;
    Engine::Ref<Engine::GameObject> m_OnOffPart;
    Engine::Ref<ButtonInGame> m_OnOffButton;
    Engine::Ref<Engine::Text> m_OnText;
    Engine::Ref<Engine::Text> m_OffText;
    Engine::Ref<Engine::Image> m_OnOffSlideImage;
    Engine::Ref<Engine::Image> m_LockImage;
    Engine::Ref<Engine::GameObject> m_VipLabelObject;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::GameObject> m_ValuesPart;
    Engine::Ref<Engine::Text> m_HeaderText;
    float m_Duration = 0.2f;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    bool m_ConnectedOnOff = false;
    bool m_ConnectedSlider = false;
    bool m_OnOffState = false;
    Engine::Ref<SettingValueDataFloat> m_SettingValueDataFloat;
    Engine::Ref<SettingValueDataBool> m_SettingValueDataBool;
    Engine::Tween m_OnOffPositionTween;
    Engine::Tween m_OnTextTween;
    Engine::Tween m_OnOffFadeTween;
};

}  // namespace Kelvo

#pragma once
#include <string>
#include <vector>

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
class KelvoPool;
class PauseSettingButtonRecordGui;
class SettingValueData;
class SettingValueDataBool;
class SettingValueDataFloat;
class SettingValueDataInt;
class SliderInGame;

/// One row of the pause screen's settings: a header, a volume slider, an on/off switch or a choice of up to five
/// values, bound to the setting it reads and writes, with the VIP badge of a locked row.
class PauseSettingRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<PauseSettingRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<KelvoPool>> pool) {
        m_Localization = std::move(localization);
        m_Pool = std::move(pool.value);
    }

    void Initialize(const Engine::Ref<SettingValueData>& data);
    void SetLook(const SettingValueData& data);
    void BeforeHide();
    bool onOffState() const { return m_OnOffState; }
    void OnOnOffClicked();
    /// Every shown value button highlights the chosen value, animated.
    void AnimateButtons();
    const std::vector<Engine::Ref<PauseSettingButtonRecordGui>>& valueButtons() const { return m_ValueButtons; }

private:
    void RentValueButtons(const Engine::Ref<SettingValueDataInt>& data);
    void ReturnValueButtons();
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
    /// The knob's face when on, and when off: grey, so that off never reads as a dim main button.
    std::string m_KnobOnSprite = "button_main";
    std::string m_KnobOffSprite = "button_disabled";
    Engine::Ref<Engine::Image> m_LockImage;
    Engine::Ref<Engine::GameObject> m_VipLabelObject;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::GameObject> m_ValuesPart;
    Engine::Ref<Engine::Text> m_HeaderText;
    float m_Duration = 0.2f;
    /// The value button that choice rows rent copies of.
    Engine::Ref<PauseSettingButtonRecordGui> m_ValueButtonTemplate;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<KelvoPool> m_Pool;
    bool m_ConnectedOnOff = false;
    bool m_ConnectedSlider = false;
    bool m_OnOffState = false;
    Engine::Ref<SettingValueDataFloat> m_SettingValueDataFloat;
    Engine::Ref<SettingValueDataBool> m_SettingValueDataBool;
    std::vector<Engine::Ref<PauseSettingButtonRecordGui>> m_ValueButtons;
    Engine::Tween m_OnOffPositionTween;
    Engine::Tween m_OnTextTween;
    Engine::Tween m_OnOffFadeTween;
};

}  // namespace Kelvo

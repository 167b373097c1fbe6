#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class SettingButtonView;
class SettingValueData;
class SettingValueDataBool;
class SettingValueDataFloat;
class SettingValueDataInt;

/// One row of a settings list: a section's header, or its title and a volume slider, an on/off switch with a
/// sliding knob or a choice of up to five values, reading its setting when shown and writing every change back at
/// once. A row above the player's VIP level shows the level it needs and takes no change. The menu's and the
/// mission's rows share this look and differ only in the controls that hear the player and in their pools.
class SettingRowView : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingRowView>& type);

    /// Shows the row for a setting; shown again, it redraws from the setting without animation.
    void Initialize(const Engine::Ref<SettingValueData>& data);
    /// Lets go of the row's setting and its value buttons; a pooled row serves another next.
    void BeforeHide();
    bool onOffState() const { return m_OnOffState; }
    void OnOnOffClicked();
    /// A new value from the slider: to the setting, and the handle greys at zero where the setting asks.
    void OnSliderValueChanged(float value);
    /// Every shown value button highlights the chosen value, animated.
    void AnimateButtons();
    const std::vector<Engine::Ref<SettingButtonView>>& valueButtons() const { return m_ValueButtons; }

protected:
    void SetLocalization(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    virtual Engine::GameObject* sliderObject() const = 0;
    virtual void SetSlider(float value, bool interactable) = 0;
    virtual void ConnectSlider() = 0;
    virtual void DisconnectSlider() = 0;
    virtual void SetSwitchInteractable(bool interactable) = 0;
    virtual void ConnectSwitch() = 0;
    virtual void DisconnectSwitch() = 0;
    /// A value button from the row's pool, under the values part; null when none is left.
    virtual Engine::Ref<SettingButtonView> RentValueButton(Engine::GameObject& valuesPart) = 0;
    virtual void ReturnValueButton(const Engine::Ref<SettingButtonView>& button) = 0;

private:
    void SetLook(const SettingValueData& data);
    void ShowVipLabel(const SettingValueData& data);
    void InitializeSlider(const Engine::Ref<SettingValueDataFloat>& data, bool locked);
    void InitializeSwitch(const Engine::Ref<SettingValueDataBool>& data);
    void RentValueButtons(const Engine::Ref<SettingValueDataInt>& data);
    void ReturnValueButtons();
    void InitializeOnOffButton(bool animate);
    void StopSwitchAnimation();
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::GameObject> m_SettingPart;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_SliderHandle;
    Engine::Ref<Engine::GameObject> m_OnOffPart;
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

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    bool m_ConnectedOnOff = false;
    bool m_ConnectedSlider = false;
    bool m_OnOffState = false;
    Engine::Ref<SettingValueDataFloat> m_SettingValueDataFloat;
    Engine::Ref<SettingValueDataBool> m_SettingValueDataBool;
    std::vector<Engine::Ref<SettingButtonView>> m_ValueButtons;
    Engine::Tween m_OnOffPositionTween;
    Engine::Tween m_OnTextTween;
    Engine::Tween m_OnOffFadeTween;
};

}  // namespace Kelvo

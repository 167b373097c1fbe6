#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class SettingRowView;
class SettingValueDataInt;

/// One value of a settings row that offers a choice: it takes its share of the row's width, shows whether it is
/// the chosen value, and chooses itself on a tap. The menu's and the mission's buttons differ only in the control
/// that hears the tap.
class SettingButtonView : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingButtonView>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    void Initialize(int32_t index, Engine::Ref<SettingValueDataInt> data, float duration,
                    Engine::Ref<SettingRowView> parent, bool interactable);
    /// Full alpha and the highlight for the chosen value, half alpha without it for the others.
    void Highlight(bool animate);
    void OnButtonClicked();
    void BeforeHide();
    bool selected() const;
    int32_t index() const { return m_Index; }

protected:
    virtual void ConnectButton() = 0;
    virtual void DisconnectButton() = 0;
    virtual void SetInteractable(bool interactable) = 0;

private:
    void SetPosition();
    void StopAnimations();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_Index = 0;
    Engine::Ref<SettingValueDataInt> m_Data;
    float m_Duration = 0.2f;
    Engine::Weak<SettingRowView> m_Parent;
    Engine::Tween m_HighlightTween;
    Engine::Tween m_TextTween;
    bool m_Connected = false;
};

}  // namespace Kelvo

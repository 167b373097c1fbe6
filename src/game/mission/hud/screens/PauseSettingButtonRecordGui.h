#pragma once
#include <cstdint>
#include <string>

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

class ButtonInGame;
class PauseSettingRecordGui;
class SettingValueDataInt;

/// One value of a settings row that offers a choice: it takes its share of the row's width, shows whether it is
/// the chosen value, and chooses itself on a tap.
class PauseSettingButtonRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<PauseSettingButtonRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    void Initialize(int32_t id, Engine::Ref<SettingValueDataInt> data, float duration,
                    Engine::Ref<PauseSettingRecordGui> parent, bool interactable);
    /// Full alpha and the highlight for the chosen value, half alpha without it for the others.
    void Highlight(bool animate);
    void SetPosition();
    void OnButtonClicked();
    void BeforeHide();
    bool selected() const;
    int32_t index() const { return m_Index; }

private:
    void StopAnimations();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<ButtonInGame> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_Index = 0;
    Engine::Ref<SettingValueDataInt> m_Data;
    float m_Duration = 0.2f;
    Engine::Weak<PauseSettingRecordGui> m_Parent;
    Engine::Tween m_HighlightTween;
    Engine::Tween m_TextTween;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo

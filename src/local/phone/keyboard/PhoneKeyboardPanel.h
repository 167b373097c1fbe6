#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/input/IScreenKeyboard.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Kelvo::Local {

/// The phone's keyboard as the screen shows it: a bar at the bottom with a typing line and a done button, over a
/// clear backdrop. Enter or done finishes, the back key cancels, a tap on the backdrop loses the focus.
class PhoneKeyboardPanel : public Engine::Component {
public:
    using Ended = std::function<void(Tarnwick::Core::KeyboardStatus)>;

    static void Describe(Engine::Type<PhoneKeyboardPanel>& type);

    void Show(const std::string& text, int characterLimit, Ended ended);
    void Hide();
    const std::string& text() const;

private:
    void Awake() override;
    void Update() override;
    void End(Tarnwick::Core::KeyboardStatus status);
    static bool Pressed();

    Engine::Ref<Engine::InputField> m_Field;
    Engine::Ref<Engine::Button> m_Done;
    Engine::Ref<Engine::Button> m_Outside;
    Ended m_Ended;
};

}  // namespace Kelvo::Local

#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Kelvo {

/// A check box: a press flips it, shows or hides its mark and raises `Clicked`; setting it from code raises nothing.
class CheckBoxGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckBoxGui>& type);
    /// Raised after every press, once the state has flipped.
    Engine::Event<> Clicked;

    void Initialize(bool value) { SetCheck(value); }
    bool check() const { return m_Checked; }
    void SetCheck(bool value);

private:
    void Start() override;
    void OnDestroy() override;
    void OnPressed();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Check;
    bool m_Checked = false;
};

}  // namespace Kelvo

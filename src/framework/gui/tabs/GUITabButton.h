#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Tarnwick::Core {

/// The button that opens one tab of a tabbed window. Game buttons draw their highlighted or plain look in
/// `Initialize`.
class GUITabButton : public Engine::Component {
public:
    using OpenTab = std::function<void(int)>;

    static void Describe(Engine::Type<GUITabButton>& type) {
        type.Name("Tarnwick::Core::GUITabButton").Base<Engine::Component>().Field("m_Button", &GUITabButton::m_Button);
    }

    void FirstInitialize(int index, OpenTab openTab);
    virtual void Initialize(bool /*animate*/, bool /*isHighlighted*/, float /*duration*/) {}

protected:
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> m_Button;
    int m_Index = 0;
    OpenTab m_OpenTab;
};

}  // namespace Tarnwick::Core

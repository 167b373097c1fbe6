#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/gui/tools/GUIEventTrackingModule.h"

namespace Tarnwick::Core {

class GUIWindow;

/// Put on a button, logs each of its clicks through the tracking module, naming the window by its class.
class GUIEventButtonClick : public Engine::Component {
public:
    static void Describe(Engine::Type<GUIEventButtonClick>& type) {
        type.Name("Tarnwick::Core::GUIEventButtonClick").Base<Engine::Component>();
    }

    void Construct(Engine::Ref<GUIEventTrackingModule> module) { m_TrackingModule = std::move(module); }

private:
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick();

    Engine::Ref<GUIEventTrackingModule> m_TrackingModule;
    Engine::Ref<GUIWindow> m_GuiParent;
    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace Tarnwick::Core

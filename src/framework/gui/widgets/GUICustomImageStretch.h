#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Core {

/// Makes a background image at least as large as the screen on each point-anchored axis, once at start-up.
class GUICustomImageStretch : public Engine::Component {
public:
    static void Describe(Engine::Type<GUICustomImageStretch>& type) {
        type.Name("Tarnwick::Core::GUICustomImageStretch").Base<Engine::Component>();
    }

private:
    void Start() override;

    Engine::Ref<Engine::Image> m_Image;
};

}  // namespace Tarnwick::Core

#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class NotificationScaleController;

/// A badge dot that pulses with the nearest pulse above it.
class NotificationGui : public Engine::Component {
public:
    static void Describe(Engine::Type<NotificationGui>& type) {
        type.Name("Kelvo::NotificationGui").Base<Engine::Component>();
    }

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<NotificationScaleController> m_Controller;
};

}  // namespace Kelvo

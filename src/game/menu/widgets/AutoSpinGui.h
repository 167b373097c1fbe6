#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Kelvo {

/// Turns an icon once a second about the screen's axis, also while the game is paused.
class AutoSpinGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoSpinGui>& type) { type.Name("Kelvo::AutoSpinGui").Base<Engine::Component>(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Tween m_Tween;
    float m_Angle = 0;
};

}  // namespace Kelvo

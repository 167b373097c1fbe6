#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// Plays the mission for the player while switched on.
// TODO(mission): aiming and firing by itself.
class AutoPlay : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoPlay>& type) { type.Name("Kelvo::AutoPlay").Base<Engine::Component>(); }
    /// Seconds of auto-play in this mission.
    float GetTotalDuration() const { return m_TotalDuration; }

private:
    float m_TotalDuration = 0;
};

/// The touch input of a mission.
// TODO(mission): aiming and the ability buttons.
class PlayerInput : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerInput>& type) { type.Name("Kelvo::PlayerInput").Base<Engine::Component>(); }
};

}  // namespace Kelvo

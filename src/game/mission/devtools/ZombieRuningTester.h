#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class SceneAnimator;
}

namespace Kelvo {

/// A treadmill for checking run animations against ground speed: the floor slides back under the enemies at
/// their speed while their animators play at it, at a chosen time scale.
class ZombieRuningTester : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieRuningTester>& type);

    /// How far the floor has slid after one more step: back to the start past 40 metres.
    static float Advance(float distance, float step, float speed) {
        distance += step * speed;
        return distance > kLoop ? 0 : distance;
    }
    static constexpr float kLoop = 40;

private:
    void Update() override;

    float speed = 0;
    float timeScale = 1;
    std::vector<Engine::Ref<Engine::SceneAnimator>> animators;
    Engine::Ref<Engine::Transform> floor;
    float m_Distance = 0;
};

}  // namespace Kelvo

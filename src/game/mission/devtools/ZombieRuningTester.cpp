/*
 * Plays a run on the spot: every frame the animators get the speed and the floor slides back by
 * the distance covered.
 */
#include "game/mission/devtools/ZombieRuningTester.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/animation/SceneAnimator.h"

namespace Kelvo {

KELVO_REGISTER(ZombieRuningTester);

void ZombieRuningTester::Describe(Engine::Type<ZombieRuningTester>& type) {
    type.Name("Kelvo::ZombieRuningTester")
        .Base<Engine::Component>()
        .Field("speed", &ZombieRuningTester::speed)
        .Field("timeScale", &ZombieRuningTester::timeScale)
        .Field("animators", &ZombieRuningTester::animators)
        .Field("floor", &ZombieRuningTester::floor);
}

void ZombieRuningTester::Update() {
    // Set each frame, so a changed timeScale field takes effect while the scene runs.
    Engine::Time::SetTimeScale(timeScale);
    for (const auto& animator : animators)
        if (animator) animator->SetFloat("MoveAnimSpeed", speed);
    m_Distance += Engine::Time::deltaTime() * speed;
    if (floor) floor->SetPosition(Engine::Vector3(0, 0, -m_Distance));
    // Checked after the floor has moved, so the jump back to the start shows on the next frame.
    if (m_Distance > kLoop) m_Distance = 0;
}

}  // namespace Kelvo

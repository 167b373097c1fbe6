#include "game/mission/props/WheelsRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"

namespace Kelvo {

KELVO_REGISTER(WheelsRotate);

namespace {
/// How far the front wheels steer for each degree the vehicle turns in a frame, and how fast they follow.
constexpr float kSteeringPerTurn = 20;
constexpr float kSteeringFollow = 5;
}  // namespace

void WheelsRotate::Describe(Engine::Type<WheelsRotate>& type) {
    type.Name("Kelvo::WheelsRotate")
        .Base<Engine::Component>()
        .Field("frontWheels", &WheelsRotate::m_FrontWheels)
        .Field("backWheels", &WheelsRotate::m_BackWheels)
        .Field("speed", &WheelsRotate::m_Speed);
}

float WheelsRotate::SignedTurn(Engine::Vector3 from, Engine::Vector3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0;
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
    return glm::cross(from, to).y >= 0 ? angle : -angle;
}

void WheelsRotate::Awake() {
    m_LastPos = transform().position();
    m_LastRot = transform().rotation();
}

void WheelsRotate::Update() {
    // The roll is measured in real time, so that wheels turn as far as the vehicle went even in slow motion.
    const float realStep = Engine::Time::unscaledDeltaTime();
    if (realStep > 0) m_Total += glm::length((transform().position() - m_LastPos) / realStep) * m_Speed;
    const Engine::Vector3 forward(0, 0, 1);
    const float turn = SignedTurn(m_LastRot * forward, transform().rotation() * forward);
    const Engine::Quaternion roll = Engine::Quaternions::AngleAxis(m_Total, Engine::Vector3(1, 0, 0));
    for (const auto& wheel : m_BackWheels)
        if (wheel) wheel->SetLocalRotation(roll);
    const float target = kSteeringPerTurn * turn;
    const float follow = std::clamp(kSteeringFollow * Engine::Time::deltaTime(), 0.f, 1.f);
    for (const auto& wheel : m_FrontWheels) {
        m_Angle += (target - m_Angle) * follow;
        if (wheel) wheel->SetLocalRotation(Engine::Quaternions::AngleAxis(m_Angle, Engine::Vector3(0, 1, 0)) * roll);
    }
    m_LastPos = transform().position();
    m_LastRot = transform().rotation();
}

}  // namespace Kelvo

#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class DestroyableObject;
class DestroyableObjectsTrigger;

/// An escalator whose steps run without end: its step band and both landings slide along it and jump back every
/// loop period. Switched off, it switches off the speed triggers at its ends too.
class Escalator : public Engine::Component {
public:
    static void Describe(Engine::Type<Escalator>& type);

    /// Where the moving parts stand after `time` seconds of the loop, from their places at the start.
    static Engine::Vector3 BaseOffset(Engine::Vector3 direction, float time, float period, float speed);
    static Engine::Vector3 LandingOffset(Engine::Vector3 direction, float time, float period, float speed);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    Engine::Ref<Engine::Transform> m_Top, m_Bottom, m_Base;
    float m_Speed = 1;
    float m_AnimTime = 1;
    Engine::Vector3 m_Dir{0};
    Engine::Vector3 m_TopStartPos{0}, m_BottomStartPos{0}, m_BaseStartPos{0};
};

enum class EscalatorPlace : int32_t { Start = 0, End = 1 };
inline void Describe(Engine::EnumType<EscalatorPlace>& type) { KELVO_ENUM_VALUES(type, EscalatorPlace, Start, End); }

/// One end of an escalator: an enemy that steps on there starts riding it, faster going its way and slower
/// against it, and stops riding as it steps off at either end.
class EscalatorZombieSpeedTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<EscalatorZombieSpeedTrigger>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDetected(const Engine::Ref<DestroyableObject>& object, const Engine::Vector3& at);

    Engine::Ref<DestroyableObjectsTrigger> m_Trigger;
    EscalatorPlace m_Place = EscalatorPlace::Start;
};

}  // namespace Kelvo

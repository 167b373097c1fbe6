#pragma once
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AudioSource;
}

namespace Tarnwick::Core {
class EventAggregator;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MissionStartedEvent;
class PlayerController;

/// The cabin the player rides in on a helicopter mission. It rides with the player; as the mission starts, its
/// door slides open and its rotor starts to turn, each with its sound.
class HelicopterInteriorController : public Engine::Component {
public:
    static void Describe(Engine::Type<HelicopterInteriorController>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds, Engine::Ref<PlayerController> player,
                   Engine::Ref<Tarnwick::Core::EventAggregator> events);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OpenDoor();
    void StartRotor();

    Engine::Ref<Engine::Transform> m_RotorBlades;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_RotorBladesSound;
    Engine::Ref<Engine::AudioSource> m_RotorBladesAudio;
    float m_BladesRotateFrequency = 1;
    Engine::Ref<Engine::GameObject> m_Door;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DoorOpenSound;
    Engine::Ref<Engine::AudioSource> m_DoorAudio;
    float m_DoorOpenDuration = 2;
    float m_DoorOpenDistance = 2.2f;
    Engine::AnimationCurve m_DoorOpeningCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Disposable m_MissionStartedEvent;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"

namespace Engine {
class AudioSource;
}
namespace Tarnwick::Core {
class EventAggregator;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AttackTarget;
class MissionStartedEvent;
class PlayerController;

/// The stage in which the player rides on the open tailgate of a vehicle: the enemies go for the tailgate, whose
/// hits land on the player; the door swings open at the start and the engine's pitch follows the ride's speed.
class TailgateStageController : public Engine::Component {
public:
    static void Describe(Engine::Type<TailgateStageController>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                   Engine::Optional<Engine::Ref<PlayerController>> player,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

    /// The engine's pitch at a ride speed.
    float PitchFor(float speed) const;
    const Engine::Ref<Engine::AudioSource>& audioSource() const { return m_AudioSource; }
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Task<> OpenDoor();

    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DoorOpenSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_EngineSound;
    Engine::Ref<Engine::Transform> m_Door;
    Engine::Ref<AttackTarget> m_AttackTarget;
    float m_MaxSpeed = 6;
    Engine::Vector2 m_PitchMinMax{0.8f, 1.3f};
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Disposable m_MissionStarted;
};

}  // namespace Kelvo

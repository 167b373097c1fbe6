/*
 * Runs the helicopter cabin around the player as a mission starts. Construct stores the services
 * and subscribes to MissionStartedEvent, Awake hangs the cabin under the player, and the event
 * opens the door and starts the rotor. The two audio sources are kept as members so that OnDestroy
 * can stop them.
 */
#include "game/mission/rescue/HelicopterInteriorController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/player/PlayerController.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(HelicopterInteriorController);

void HelicopterInteriorController::Describe(Engine::Type<HelicopterInteriorController>& type) {
    type.Name("Kelvo::HelicopterInteriorController")
        .Base<Engine::Component>()
        .Field("rotorBlades", &HelicopterInteriorController::m_RotorBlades)
        .Field("rotorBladesSound", &HelicopterInteriorController::m_RotorBladesSound)
        .Field("bladesRotateFrequency", &HelicopterInteriorController::m_BladesRotateFrequency)
        .Field("door", &HelicopterInteriorController::m_Door)
        .Field("doorOpenSound", &HelicopterInteriorController::m_DoorOpenSound)
        .Field("doorOpenDuration", &HelicopterInteriorController::m_DoorOpenDuration)
        .Field("doorOpenDistance", &HelicopterInteriorController::m_DoorOpenDistance)
        .Field("doorOpeningCurve", &HelicopterInteriorController::m_DoorOpeningCurve);
}

void HelicopterInteriorController::Construct(Ref<Tarnwick::Core::SoundsManager> sounds, Ref<PlayerController> player,
                                             Ref<Tarnwick::Core::EventAggregator> events) {
    m_SoundsManager = std::move(sounds);
    m_PlayerController = std::move(player);
    // Without an event aggregator nothing is subscribed, so the door and rotor stay still.
    if (events)
        m_MissionStartedEvent =
            events->Subscribe<MissionStartedEvent>(this, &HelicopterInteriorController::OnMissionStarted);
}

// Needs Construct to have run first, as it reads the player stored there; without a player the
// cabin stays where it was placed.
void HelicopterInteriorController::Awake() {
    // The cabin rides with the player.
    if (!m_PlayerController) return;
    transform().SetParent(&m_PlayerController->transform(), false);
    transform().SetLocalPose(Engine::Vector3(0), Engine::Quaternions::identity, Engine::Vector3(1));
}

void HelicopterInteriorController::OnDestroy() {
    m_MissionStartedEvent.Dispose();
    for (const auto& source : {m_RotorBladesAudio, m_DoorAudio})
        if (source) source->Stop();
}

void HelicopterInteriorController::OnMissionStarted(const Ref<MissionStartedEvent>& /*started*/) {
    // Unsubscribes first, so the door opens once: a second start would measure from the open place
    // and slide it further.
    m_MissionStartedEvent.Dispose();
    OpenDoor();
    StartRotor();
}

void HelicopterInteriorController::OpenDoor() {
    if (m_SoundsManager && m_DoorOpenSound) {
        m_DoorAudio = Engine::New<Engine::AudioSource>();
        m_SoundsManager->PlayEffectOnce(m_DoorAudio, m_DoorOpenSound);
    }
    // Sound and slide do not depend on each other: either may be missing and the other still runs.
    if (!m_Door) return;
    Engine::Transform* door = &m_Door->transform();
    // Backwards along its own length.
    const Engine::Vector3 open =
        door->localPosition() + door->localRotation() * Engine::Vector3(0, 0, -1) * m_DoorOpenDistance;
    // The end place is fixed before the tween starts: an unturned door at (0, 0, 1) with a
    // distance of 1.5 ends at (0, 0, -0.5).
    Engine::Tween::To(
        this, [door] { return door->localPosition(); }, [door](Engine::Vector3 at) { door->SetLocalPosition(at); },
        open, m_DoorOpenDuration)
        .SetEase(m_DoorOpeningCurve);
}

void HelicopterInteriorController::StartRotor() {
    if (m_SoundsManager && m_RotorBladesSound) {
        m_RotorBladesAudio = Engine::New<Engine::AudioSource>();
        m_SoundsManager->PlayEffect(m_RotorBladesAudio, m_RotorBladesSound, 0, true);
    }
    if (!m_RotorBlades || m_BladesRotateFrequency <= 0) return;
    Engine::Transform* blades = m_RotorBlades.get();
    // Each pass runs from the pose the blades start in to identity, then jumps back and repeats.
    // The 0.25 fits a start pose a quarter turn from identity: at a frequency of 2 a pass takes
    // 0.125 s, and four passes cover a full turn in 0.5 s.
    Engine::Tween::To(
        this, [blades] { return blades->localRotation(); },
        [blades](Engine::Quaternion rotation) { blades->SetLocalRotation(rotation); }, Engine::Quaternions::identity,
        0.25f / m_BladesRotateFrequency)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart);
}

}  // namespace Kelvo

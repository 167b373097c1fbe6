#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/player/input/PlayerInput.h"

namespace Kelvo {

class MissionStartedEvent;

/// Plays the mission for the player while switched on. While it does not steer, the player does: at the mission's
/// start the aim input is registered with the player's input.
// TODO(mission): aiming and firing by itself.
class AutoPlay : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoPlay>& type) { type.Name("Kelvo::AutoPlay").Base<Engine::Component>(); }
    void Construct(Engine::Ref<PlayerInput> playerInput, Engine::Ref<AimInputProcessor> aimInput,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);
    /// Seconds of auto-play in this mission.
    float GetTotalDuration() const { return m_TotalDuration; }
    /// Holds auto-play back while the player cannot act (a stun), and lets it go on afterwards.
    void DisableTemporarily(bool disable) { m_DisabledTemporarily = disable; }
    bool disabledTemporarily() const { return m_DisabledTemporarily; }
    /// Ends auto-play for the mission; with the flag, also hands the aim back to the player.
    void EndAutoplay(bool /*restoreInput*/) {}
    /// Whether the target auto-play aims at is in view; it aims at nothing yet.
    bool aimedVisible() const { return false; }

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnDestroy() override;

    float m_TotalDuration = 0;
    bool m_DisabledTemporarily = false;
    Engine::Ref<PlayerInput> m_PlayerInput;
    Engine::Ref<AimInputProcessor> m_AimInput;
    Engine::Ref<PlayerInput::Registration> m_AimRegistration;
    Engine::Disposable m_MissionStartEvent;
};

}  // namespace Kelvo

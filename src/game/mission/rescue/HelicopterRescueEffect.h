#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/hud/InGameEffect.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

class PlayerController;

/// The rope grab of the rescue, in first person: the main camera is carried over a second so that the hand ends on
/// the rope's grab point, looking down a little, while the hands grab and hold on; then the view hangs on the rope
/// as the helicopter pulls it up. The loading screen may fade in once the helicopter says so; the mission has
/// ended, so the main camera is not handed back.
class HelicopterRescueEffect : public Engine::Component, public IFadableInGameEffect {
public:
    static void Describe(Engine::Type<HelicopterRescueEffect>& type);
    void Construct(Engine::Ref<PlayerController> player) { m_PlayerController = std::move(player); }

    /// The hand's grab point in the first-person weapon view.
    static constexpr const char* kHandGrabPoint = "_RopeGrabPoint_";
    /// The downward pitch of the view on the rope, degrees.
    static constexpr float kLookDown = 20;
    /// When the hands close on the rope, seconds after the start.
    static constexpr float kHandGrabTime = 13.0f / 30.0f;

    void Initialize(Engine::Ref<Engine::Transform> grabPoint, Engine::Ref<Engine::Transform> handTransform);
    const Engine::Ref<Engine::Transform>& grabPoint() const { return m_GrabPoint; }
    /// Seconds until the hand reaches the rope; -1 until the first late tick.
    float timeToGrabRope() const { return m_TimeToGrabRope; }
    /// From now on the loading screen may fade in.
    void AllowFadingOut();

    bool isPlaying() const override { return m_IsPlaying; }
    bool isReadyToFade() const override { return m_IsReadyToFade; }
    void StartPlaying() override;
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS
    Engine::Event<> BecameFadable;

private:
    void LateUpdate() override;
    /// The view's rotation on the rope: the player's heading, looking down.
    Engine::Quaternion RopeRotation() const;

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<Engine::SceneCamera> m_Camera;
    Engine::Ref<Engine::Transform> m_GrabPoint;
    Engine::Ref<Engine::Transform> m_HandTransform;
    float m_AnimStartTime = 0;
    Engine::Vector3 m_StartPosition{0};
    Engine::Quaternion m_StartRotation{1, 0, 0, 0};
    Engine::Quaternion m_LastGrabPointRotation{1, 0, 0, 0};
    bool m_HandAnimationStarted = false;
    bool m_IsPlaying = false;
    bool m_IsReadyToFade = false;
    float m_TimeToGrabRope = -1;
};

}  // namespace Kelvo

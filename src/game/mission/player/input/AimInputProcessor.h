#pragma once
#include <functional>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/mission/player/input/IInputIteractable.h"

namespace Kelvo {

/// The aiming finger: the first touch that begins while none is held, its movement since its last report, and
/// whether it was released or is a double tap. The weapon and the camera read it every frame.
class AimInputProcessor : public Engine::Object, public IInputIteractable {
public:
    static void Describe(Engine::Type<AimInputProcessor>& type) {
        type.Name("Kelvo::AimInputProcessor").Interface<IInputIteractable>();
    }
    /// A touch beginning sooner than this, in real seconds, after the previous one began is a double tap.
    static constexpr float c_doubleTapLength = 0.3f;

    bool enabled() const override { return m_Enabled; }
    void enabled(bool value) { m_Enabled = value; }
    int tapPriority() const override { return 100; }
    bool isSimulatedInput() const override { return false; }
    std::string debugInfo() const override { return "Aim Input"; }
    bool ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int touchId, bool isForce) override;
    void AllClickProcessed() override;
    void ProcessorDisabled() override;
    /// Forgets the touch and the last tap.
    void ResetTouch();

    /// Pixels moved since the previous report of the touch.
    Engine::Vector2 input{0, 0};
    bool pressed = false;
    /// The touch ended in this frame.
    bool stoppedTap = false;
    bool doubleTap = false;
    bool startTap() const { return m_StartTap; }
    int touchId() const { return m_TouchId; }
    Engine::Vector2 lastPosition() const { return m_LastPosition; }

private:
    void Release();

    Engine::Vector2 m_LastPosition{0, 0};
    bool m_StartTap = false;
    bool m_InTouchThisFrame = false;
    int m_TouchId = 0;
    float m_ClickTime = 0;
    float m_LastForce = 0;
    bool m_Enabled = true;
};

/// Watches a finger without taking it, so that auto-play notices the player while it steers.
class PlayerActiveProcessor : public Engine::Object, public IInputIteractable {
public:
    static void Describe(Engine::Type<PlayerActiveProcessor>& type) {
        type.Name("Kelvo::PlayerActiveProcessor").Interface<IInputIteractable>();
    }
    bool enabled() const override { return isEnabled; }
    int tapPriority() const override { return 1; }
    bool isSimulatedInput() const override { return true; }
    std::string debugInfo() const override { return "Player Active Processor"; }
    bool ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int touchId, bool isForce) override;
    void AllClickProcessed() override;
    void ProcessorDisabled() override { pressed = false; }

    bool pressed = false;
    int touchId = 0;
    Engine::Vector2 lastPosition{0, 0};
    bool isEnabled = true;

private:
    bool m_InTouchThisFrame = false;
};

/// A catcher without a screen area that comes before every other processor: while enabled it takes every touch
/// its click processor accepts, so that nothing reaches the game under a window.
class VirtualButtonInGame : public Engine::Object, public IInputIteractable {
public:
    static void Describe(Engine::Type<VirtualButtonInGame>& type) {
        type.Name("Kelvo::VirtualButtonInGame").Interface<IInputIteractable>();
    }
    /// Made registered with the dispatcher, for the dispatcher's lifetime.
    static Engine::Ref<VirtualButtonInGame> Create(class PlayerInput& input);

    bool enabled() const override { return isEnabled; }
    int tapPriority() const override { return std::numeric_limits<int>::min(); }
    bool isSimulatedInput() const override { return false; }
    std::string debugInfo() const override { return "Virtual Button"; }
    bool ProcessClick(Engine::TouchPhase, Engine::Vector2, int, bool) override { return clickProcessor(); }
    void AllClickProcessed() override {}
    void ProcessorDisabled() override {}
    std::string holdReason() const override { return isEnabled ? reason : std::string(); }

    bool isEnabled = false;
    std::function<bool()> clickProcessor = [] { return true; };
    /// Why it takes every touch while enabled; empty for a click processor that lets some pass.
    std::string reason;
};

}  // namespace Kelvo

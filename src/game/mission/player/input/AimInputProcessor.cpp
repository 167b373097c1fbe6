/*
 * Turns touch reports into state that other code polls. ProcessClick records each report, and
 * AllClickProcessed then closes the round and drops a finger that got no report in it, which is
 * why both finger trackers keep a flag for the current round. The aim processor claims its finger
 * by returning true, while the active-player watcher records it and returns false, leaving it to
 * others.
 */
#include "game/mission/player/input/AimInputProcessor.h"

#include "engine/core/Time.h"
#include "game/mission/player/input/PlayerInput.h"

namespace Kelvo {

KELVO_REGISTER(AimInputProcessor);
KELVO_REGISTER(PlayerActiveProcessor);
KELVO_REGISTER(VirtualButtonInGame);

namespace {

float RealTime() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }
float GameTime() { return static_cast<float>(Engine::Time::time()); }

}  // namespace

bool AimInputProcessor::ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int touchId,
                                     bool /*isForce*/) {
    if (!pressed) {
        if (phase != Engine::TouchPhase::Began) return false;
        pressed = true;
        // Compared before m_ClickTime is overwritten below: after a touch begun at 10.0, one at
        // 10.25 is a double tap and one at 10.4 is not.
        doubleTap = RealTime() < m_ClickTime + c_doubleTapLength;
        m_ClickTime = RealTime();
        m_InTouchThisFrame = true;
        m_TouchId = touchId;
        m_LastPosition = position;
        stoppedTap = false;
        m_StartTap = true;
        input = {0, 0};
        m_LastForce = GameTime();
        return true;
    }
    if (touchId != m_TouchId) return false;
    if (phase == Engine::TouchPhase::Canceled) {
        // A cancelled touch leaves no movement behind, or the view would go on turning.
        Release();
        return true;
    }
    // The double tap lapses 0.2 after the touch began on the game clock, as moves do not renew
    // m_LastForce.
    if (GameTime() > m_LastForce + 0.2f) doubleTap = false;
    input = position - m_LastPosition;
    m_LastPosition = position;
    m_StartTap = false;
    m_InTouchThisFrame = true;
    stoppedTap = phase == Engine::TouchPhase::Ended;
    return true;
}

void AimInputProcessor::Release() {
    doubleTap = pressed = stoppedTap = m_StartTap = false;
    input = {0, 0};
}

void AimInputProcessor::AllClickProcessed() {
    // The round that reports the end keeps the touch pressed, so stoppedTap stays readable until a
    // round without a report releases it.
    if (pressed && !m_InTouchThisFrame) Release();
    m_InTouchThisFrame = false;
}

void AimInputProcessor::ProcessorDisabled() { Release(); }

void AimInputProcessor::ResetTouch() {
    Release();
    m_ClickTime = 0;
    m_LastForce = 0;
}

bool PlayerActiveProcessor::ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int id, bool /*isForce*/) {
    if (pressed) {
        if (id == touchId) {
            lastPosition = position;
            m_InTouchThisFrame = true;
        }
    } else if (phase == Engine::TouchPhase::Began) {
        lastPosition = position;
        m_InTouchThisFrame = true;
        pressed = true;
        touchId = id;
    }
    return false;
}

void PlayerActiveProcessor::AllClickProcessed() {
    // The end of a held finger is not looked at, so a round without its report is what clears it.
    if (!m_InTouchThisFrame) pressed = false;
    m_InTouchThisFrame = false;
}

Engine::Ref<VirtualButtonInGame> VirtualButtonInGame::Create(PlayerInput& input) {
    auto button = Engine::New<VirtualButtonInGame>();
    input.Register(button);
    return button;
}

}  // namespace Kelvo

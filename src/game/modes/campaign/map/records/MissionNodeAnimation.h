#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"

namespace Engine {
class Component;
class Image;
}  // namespace Engine

namespace Kelvo {

/// What a mission's node plays on a map or a ladder: the pulse of the node to play next, the stars of a win
/// popping in one after another, and the padlock that shakes and bursts when the node opens. Time is counted in
/// steps of `dur` seconds. The record hands over its parts on each layout; the tweens die with the record.
class MissionNodeAnimation {
public:
    static constexpr int MAX_SHAKE_COUNT = 6;

    struct Parts {
        Engine::Ref<Engine::Image> animationBorder;
        Engine::Ref<Engine::Image> purpleGlow;
        Engine::AnimationCurve borderAlphaCurve;
        Engine::AnimationCurve glowAlphaCurve;
        Engine::Ref<Engine::Image> border;
        Engine::Ref<Engine::Image> unlockBorder;
        Engine::Ref<Engine::Image> lock;
        std::vector<Engine::Ref<Engine::Image>> stars;
        Tarnwick::Core::SoundsManager::Sound glowSound;
        Tarnwick::Core::SoundsManager::Sound finishedSound;
        Tarnwick::Core::SoundsManager::Sound unlockedSound;
        Tarnwick::Core::SoundsManager::Sound starSound;
    };

    void Use(Engine::Component& owner, Engine::Ref<Tarnwick::Core::SoundsManager> sounds);
    void SetParts(Parts parts) { m_Parts = std::move(parts); }

    /// The node to play next pulses once a second, with the glow sound at each beat.
    void Pulse(bool isCurrent);
    void StopPulse();
    Engine::Tween synchronizationTween() const { return m_SynchronizationTween; }

    /// After `delay` the finished sound plays and the stars from `before` to `after` pop in six steps apart;
    /// `starsDone` is then called with the seconds from the sound to the last star, to lay out what follows.
    void StartFinish(int before, int after, float delay, float dur, std::function<void(float)> starsDone);
    /// Runs `action` after `seconds`, as part of the finish, so that stopping the finish drops it.
    void AfterFinish(float seconds, std::function<void()> action);
    /// Shows the image at four times its size and transparent, and brings it in over twenty steps.
    void PopIn(const Engine::Ref<Engine::Image>& image);
    void StopFinish();

    /// After `delay` the unlocked sound plays, the padlock shakes and bursts and the unlock border takes the
    /// border's place; `unlocked` runs when it stands.
    void StartUnlock(float delay, float dur, std::function<void()> unlocked);
    void StopUnlock();

private:
    void PlaySound(const Tarnwick::Core::SoundsManager::Sound& sound, int layer = 0);
    void ResetLockAngle();
    void ShakeLock();
    void AfterShake();

    Engine::Weak<Engine::Component> m_Owner;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Parts m_Parts;
    std::vector<Engine::Tween> m_PulseTweens;
    std::vector<Engine::Tween> m_FinishTweens;
    std::vector<Engine::Tween> m_UnlockTweens;
    Engine::Tween m_SynchronizationTween;
    Engine::Tween m_ShakeAnimation;
    std::function<void()> m_Unlocked;
    int m_ShakeCount = 0;
    float m_LockAngle = 0;
    float m_Duration = 0;
    float m_FinishDuration = 1.f / 60;
};

}  // namespace Kelvo

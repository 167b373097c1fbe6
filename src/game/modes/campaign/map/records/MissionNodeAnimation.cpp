/*
 * Plays three independent sequences on a mission node's images: a looping pulse, a finish that
 * pops in stars, and an unlock. Each keeps its tweens in a list of its own, so stopping one leaves
 * the others running. Use and SetParts come first, since the sequences read the owner, the sounds
 * and the images from there. The unlock is a chain of callbacks: StartUnlock waits, ShakeLock
 * restarts itself for each swing, and AfterShake bursts the padlock and reports back.
 */
#include "game/modes/campaign/map/records/MissionNodeAnimation.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/core/sound/SoundEntry.h"

namespace Kelvo {

namespace {

// The glow sound has a layer of its own, which a dialog over the map mutes.
constexpr int kNodeGlowSoundLayer = 30;
constexpr float kNodePulseSeconds = 1;
// At a dur of 1/60 the stars start 0.1 seconds apart, while each needs 20 steps to settle, so
// their entrances overlap.
constexpr float kNodeStarSteps = 6;

void SetNodeScale(const Engine::Ref<Engine::Image>& image, float scale) {
    if (image) image->transform().SetLocalScale({scale, scale, 1});
}
void SetNodeAlpha(const Engine::Ref<Engine::Image>& image, float alpha) {
    if (image) image->SetAlpha(alpha);
}
// The list is emptied before the first Kill, so a callback that adds a tween to it meanwhile
// cannot upset the loop.
void KillNodeTweens(std::vector<Engine::Tween>& list) {
    for (auto& tween : std::exchange(list, {})) tween.Kill();
}
Engine::Tween FadeNode(const Engine::Ref<Engine::Image>& image, float alpha, float seconds) {
    if (!image) return {};
    return Engine::Tween::To(
        image.get(), [image] { return image->alpha(); }, [image](float value) { image->SetAlpha(value); }, alpha,
        seconds);
}
Engine::Tween ScaleNode(const Engine::Ref<Engine::Image>& image, float scale, float seconds) {
    if (!image) return {};
    return Engine::Tween::To(
        image.get(), [image] { return image->transform().localScale(); },
        [image](Engine::Vector3 value) { image->transform().SetLocalScale(value); }, Engine::Vector3(scale, scale, 1),
        seconds);
}

}  // namespace

// The owner is held weakly and serves as the target of the delayed calls. The sounds may be null,
// in which case PlaySound does nothing.
void MissionNodeAnimation::Use(Engine::Component& owner, Engine::Ref<Tarnwick::Core::SoundsManager> sounds) {
    m_Owner = Engine::Weak<Engine::Component>(&owner);
    m_Sounds = std::move(sounds);
}

void MissionNodeAnimation::PlaySound(const Tarnwick::Core::SoundsManager::Sound& sound, int layer) {
    if (m_Sounds && sound) m_Sounds->PlayMenuSound(sound, false, layer);
}

void MissionNodeAnimation::StopPulse() {
    KillNodeTweens(m_PulseTweens);
    m_SynchronizationTween = {};
    SetNodeAlpha(m_Parts.animationBorder, 0);
}

// Stopping first keeps a repeated layout from stacking a second set of endless loops on the same
// images. A node that is not current ends with its border and glow transparent.
void MissionNodeAnimation::Pulse(bool isCurrent) {
    StopPulse();
    SetNodeScale(m_Parts.animationBorder, 1);
    SetNodeAlpha(m_Parts.animationBorder, 0);
    SetNodeAlpha(m_Parts.purpleGlow, 0);
    if (!isCurrent) return;
    if (m_Parts.animationBorder) {
        // This tween is the one handed out for synchronization. Its step callback comes at the end
        // of each loop, so the sound of the first beat is played separately at the end of this
        // method.
        m_SynchronizationTween = ScaleNode(m_Parts.animationBorder, 2, kNodePulseSeconds)
                                     .SetLoops(-1, Engine::LoopType::Restart)
                                     .OnStepComplete([this] { PlaySound(m_Parts.glowSound, kNodeGlowSoundLayer); });
        m_PulseTweens.push_back(m_SynchronizationTween);
        m_PulseTweens.push_back(FadeNode(m_Parts.animationBorder, 1, kNodePulseSeconds)
                                    .SetEase(m_Parts.borderAlphaCurve)
                                    .SetLoops(-1, Engine::LoopType::Restart));
    }
    if (m_Parts.purpleGlow)
        m_PulseTweens.push_back(FadeNode(m_Parts.purpleGlow, 1, kNodePulseSeconds)
                                    .SetEase(m_Parts.glowAlphaCurve)
                                    .SetLoops(-1, Engine::LoopType::Restart));
    PlaySound(m_Parts.glowSound, kNodeGlowSoundLayer);
}

void MissionNodeAnimation::AfterFinish(float seconds, std::function<void()> action) {
    m_FinishTweens.push_back(Engine::Tween::DelayedCall(seconds, std::move(action), m_Owner.Lock().get()));
}

// The step length is the one stored by the latest StartFinish, or 1/60 before any. The fade takes
// 14 steps and the scaling 20, so the image is opaque before it lands.
void MissionNodeAnimation::PopIn(const Engine::Ref<Engine::Image>& image) {
    if (!image) return;
    const float dur = m_FinishDuration;
    image->gameObject().SetActive(true);
    image->transform().SetLocalScale({4, 4, 1});
    image->SetAlpha(0);
    m_FinishTweens.push_back(ScaleNode(image, 1, 20 * dur).SetEase(Engine::Ease::InSine));
    m_FinishTweens.push_back(FadeNode(image, 1, 14 * dur));
}

// Cancels an earlier finish before it starts. With before 1, after 3 and dur 1/60, star 1 starts
// with the sound and star 2 follows 0.1 seconds later. starsDone is called as soon as these are
// scheduled, with 0.2, one interval past the start of the last star; with equal counts it gets 0.
void MissionNodeAnimation::StartFinish(int before, int after, float delay, float dur,
                                       std::function<void(float)> starsDone) {
    StopFinish();
    m_FinishDuration = dur;
    AfterFinish(delay, [this, before, after, dur, starsDone = std::move(starsDone)] {
        PlaySound(m_Parts.finishedSound);
        for (int i = before; i < after; ++i)
            AfterFinish(kNodeStarSteps * dur * static_cast<float>(i - before), [this, i] {
                // The counts come from the caller, so a star without an image is skipped, sound
                // included.
                if (i < 0 || static_cast<size_t>(i) >= m_Parts.stars.size()) return;
                PlaySound(m_Parts.starSound);
                PopIn(m_Parts.stars[static_cast<size_t>(i)]);
            });
        if (starsDone) starsDone(kNodeStarSteps * dur * static_cast<float>(after - before));
    });
}

void MissionNodeAnimation::StopFinish() { KillNodeTweens(m_FinishTweens); }

void MissionNodeAnimation::StopUnlock() {
    KillNodeTweens(m_UnlockTweens);
    // The swing tween is not in the list and needs its own Kill, or its completion would carry the
    // chain on to the burst.
    m_ShakeAnimation.Kill();
    ResetLockAngle();
    SetNodeAlpha(m_Parts.border, 1);
    SetNodeScale(m_Parts.border, 1);
    SetNodeAlpha(m_Parts.unlockBorder, 0);
}

void MissionNodeAnimation::StartUnlock(float delay, float dur, std::function<void()> unlocked) {
    m_Duration = dur;
    m_Unlocked = std::move(unlocked);
    m_UnlockTweens.push_back(Engine::Tween::DelayedCall(
        delay,
        [this, dur] {
            PlaySound(m_Parts.unlockedSound);
            m_ShakeCount = MAX_SHAKE_COUNT;
            m_Duration = dur;
            ResetLockAngle();
            ShakeLock();
        },
        m_Owner.Lock().get()));
}

void MissionNodeAnimation::ResetLockAngle() {
    m_LockAngle = 0;
    if (m_Parts.lock) m_Parts.lock->transform().SetLocalEulerAngles({0, 0, 0});
}

// Plays one swing and lets its completion start the next. Counts 6 down to 0 make seven swings of
// 4 steps, 28 in all. Without a padlock it goes straight to the burst, so the unlocked callback
// still runs.
void MissionNodeAnimation::ShakeLock() {
    const int count = m_ShakeCount;
    // -12, +10, -8, +6, -4, +2 and back to 0 degrees: each swing the other way and smaller.
    const float degrees = 2.f * static_cast<float>(count) * (count % 2 == 1 ? 1.f : -1.f);
    const auto lock = m_Parts.lock;
    if (!lock) {
        AfterShake();
        return;
    }
    // The turn starts from the angle the last one reached: read back from the transform, -12 degrees would be 348,
    // and the padlock would spin the long way round.
    m_ShakeAnimation = Engine::Tween::To(
        lock.get(), [this] { return m_LockAngle; },
        [this, lock](float z) {
            m_LockAngle = z;
            lock->transform().SetLocalEulerAngles({0, 0, z});
        },
        degrees, 4 * m_Duration);
    if (count >= 1) {
        // Lowered before the completion is attached, as the next call reads its angle from this
        // count.
        m_ShakeCount = count - 1;
        m_ShakeAnimation.OnComplete([this] { ShakeLock(); });
    } else {
        m_ShakeAnimation.OnComplete([this] { AfterShake(); });
    }
}

// Three moves overlap: the padlock bursts in steps 0 to 10, the border shrinks away in steps 4 to
// 14, and the unlock border grows in from step 10 to 20.
void MissionNodeAnimation::AfterShake() {
    const float dur = m_Duration;
    const Parts& p = m_Parts;
    m_UnlockTweens.push_back(FadeNode(p.lock, 0, 10 * dur));
    m_UnlockTweens.push_back(ScaleNode(p.lock, 4, 10 * dur));
    m_UnlockTweens.push_back(ScaleNode(p.border, 0.5f, 10 * dur).SetDelay(4 * dur));
    m_UnlockTweens.push_back(FadeNode(p.border, 0, 10 * dur).SetDelay(4 * dur));
    // Set at once, not after the delay, so the unlock border is already hidden and at half size
    // while it waits.
    SetNodeScale(p.unlockBorder, 0.5f);
    SetNodeAlpha(p.unlockBorder, 0);
    m_UnlockTweens.push_back(ScaleNode(p.unlockBorder, 1, 10 * dur).SetDelay(10 * dur));
    auto done = [this] {
        // The callback runs before the plain border returns, so what it changes on the node is in
        // place when the borders swap.
        if (m_Unlocked) m_Unlocked();
        SetNodeAlpha(m_Parts.border, 1);
        SetNodeScale(m_Parts.border, 1);
        SetNodeAlpha(m_Parts.unlockBorder, 0);
    };
    // Without this image there is no fade to complete, so a delayed call of the same 20 steps
    // finishes the unlock instead.
    if (p.unlockBorder)
        m_UnlockTweens.push_back(FadeNode(p.unlockBorder, 1, 10 * dur).SetDelay(10 * dur).OnComplete(done));
    else
        m_UnlockTweens.push_back(Engine::Tween::DelayedCall(20 * dur, done, m_Owner.Lock().get()));
}

}  // namespace Kelvo

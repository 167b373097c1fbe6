/*
 * Implements the tween handle: a pointer to a pooled record plus the life it was issued for. Calls
 * go through Live, which yields null once that life is over, so a stale handle does nothing even
 * if its record now serves another tween. Setters write straight into the record and return the
 * handle for chaining, while finishing, killing, restarting and seeking are passed to TweenRunner.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

namespace Engine {

using detail::TweenRunner;

detail::TweenCore& Tween::Acquire(Object* owner, detail::TweenKind kind) {
    return TweenRunner::Get().Acquire(owner, kind);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> action, Object* owner, bool ignoreTimeScale) {
    detail::TweenCore& core = Acquire(owner, detail::TweenKind::Call);
    core.duration = seconds < 0 ? 0 : seconds;
    // The action sits in the ordinary completion slot, so calling OnComplete on the returned tween
    // replaces it, and completing the tween early runs it early.
    core.onComplete = std::move(action);
    core.unscaled = ignoreTimeScale;
    core.ease.ease = Ease::Linear;
    return Tween(&core);
}

Tween& Tween::SetEase(Ease ease) {
    // Replaces the whole shape, so an overshoot, period or curve set earlier is dropped. Elastic
    // eases then get a period of 0, which the evaluator reads as its own default.
    if (auto* core = Live()) core->ease = EaseShape{ease};
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* core = Live()) core->ease = EaseShape{ease, overshoot};
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (auto* core = Live()) core->ease = EaseShape{ease, amplitude, period};
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto* core = Live()) {
        // The curve is copied into the record and the shape points at that copy, so the caller's
        // curve need not outlive the call.
        core->curve = curve;
        core->ease = EaseShape{Ease::InternalCustom, EaseShape::DefaultOvershoot, 0, &core->curve};
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* core = Live()) core->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* core = Live()) {
        // Zero loops would mean nothing to play, so it counts as one.
        core->loops = loops == 0 ? 1 : loops;
        core->loopType = type;
        // A tween inside a sequence cannot repeat without end, since the timeline needs a finite
        // length.
        if (core->parent && core->loops < 0) core->loops = 1;
    }
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    if (auto* core = Live()) {
        core->update = type;
        core->unscaled = ignoreTimeScale;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    // Leaves the update type as it was, whereas the overload above sets both and returns to scaled
    // time unless told otherwise.
    if (auto* core = Live()) core->unscaled = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetId(int id) {
    if (auto* core = Live()) core->id = id;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* core = Live()) core->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Ignored once the tween has started, unlike settings such as the ease or the delay.
    if (auto* core = Live(); core && !core->started) core->relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (auto* core = Live(); core && !core->started) core->from = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    if (auto* core = Live()) core->onStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    if (auto* core = Live()) core->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> action) {
    if (auto* core = Live()) core->onStepComplete = std::move(action);
    return *this;
}

Tween& Tween::AddOnStepComplete(std::function<void()> action) {
    if (auto* core = Live()) {
        // Moving the old callback out leaves the slot in an unspecified state, so both branches
        // assign it again. Repeated calls nest, and the actions run in the order they were added.
        if (auto previous = std::move(core->onStepComplete))
            core->onStepComplete = [previous = std::move(previous), action = std::move(action)] {
                previous();
                action();
            };
        else
            core->onStepComplete = std::move(action);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto* core = Live()) core->onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    if (auto* core = Live()) core->onKill = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) {
    auto* core = Live();
    if (!core) return;
    TweenRunner::Busy busy;
    if (complete) {
        // With autoKill on, finishing could already release the tween; turning it off leaves the
        // kill to the call below.
        core->autoKill = false;
        TweenRunner::Get().Complete(*core, true);
        // Callbacks raised by completing may have killed this tween, so the handle is checked
        // again before the record is touched.
        if (!Live()) return;
    }
    TweenRunner::Get().Kill(*core);
}

void Tween::Complete(bool withCallbacks) {
    if (auto* core = Live()) TweenRunner::Get().Complete(*core, withCallbacks);
}

void Tween::Pause() {
    if (auto* core = Live()) core->playing = false;
}

void Tween::Play() {
    if (auto* core = Live()) core->playing = true;
}

void Tween::Restart(bool includeDelay) {
    if (auto* core = Live()) TweenRunner::Get().Restart(*core, includeDelay);
}

void Tween::Goto(float time, bool andPlay) {
    auto* core = Live();
    if (!core) return;
    // By default this leaves the tween paused at the new time, even if it was playing before.
    core->playing = andPlay;
    TweenRunner::Get().Goto(*core, time);
}

bool Tween::IsActive() const { return Live() != nullptr; }
bool Tween::IsComplete() const { return Live() && m_Core->complete; }
// The playing flag alone is not enough, as it can still be set on a finished tween that was kept.
bool Tween::IsPlaying() const { return Live() && m_Core->playing && !m_Core->complete; }
// A dead handle reads as 0 here and in the getters below, just like a tween that has not advanced;
// IsActive tells them apart.
float Tween::Elapsed() const { return Live() ? static_cast<float>(m_Core->elapsed) : 0.0f; }
int Tween::CompletedLoops() const { return Live() ? m_Core->completedLoops : 0; }
int Tween::id() const { return Live() ? m_Core->id : 0; }

float Tween::Duration(bool includeLoops) const {
    auto* core = Live();
    if (!core) return 0;
    if (includeLoops) return static_cast<float>(TweenRunner::FullDuration(*core));
    // A sequence keeps its length in a field of its own, which grows as items are added. The delay
    // is not part of either figure.
    return core->kind == detail::TweenKind::Sequence ? core->sequenceDuration : core->duration;
}

}  // namespace Engine

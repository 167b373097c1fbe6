/*
 * Offers operations on tweens chosen by target or id, and drives the runner from the frame loop.
 * The bulk operations share ForEachRunning, which walks the runner's list and passes over killed
 * tweens and those inside a sequence, so a sequence is handled as one tween. Install hooks the
 * normal and late updates; manual tweens advance only when Update is called with their type.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

using detail::TweenCore;
using detail::TweenRunner;

namespace {
// Applies an action to every running tween that matches; returns how many matched.
template <class Match, class Action>
int ForEachRunning(Match match, Action action) {
    // Holding Busy keeps the list from being compacted while actions kill entries. The size is
    // read anew each step, so tweens added by callbacks are visited too.
    TweenRunner::Busy busy;
    int count = 0;
    auto& running = TweenRunner::Get().running();
    for (size_t i = 0; i < running.size(); ++i) {
        TweenCore& core = *running[i];
        if (core.killed || core.parent || !match(core)) continue;
        ++count;
        action(core);
    }
    return count;
}

void KillOrComplete(TweenCore& core, bool complete) {
    if (complete) {
        // With autoKill off, Complete leaves the kill to the call below. If a completion callback
        // has already killed the tween, that call returns at once.
        core.autoKill = false;
        TweenRunner::Get().Complete(core, true);
    }
    TweenRunner::Get().Kill(core);
}
}  // namespace

Ease Tweens::defaultEase() { return TweenRunner::Get().defaultEase; }

void Tweens::SetDefaultEase(Ease ease) {
    // ApplyValue passes the default on every render, so a change can also reach tweens already
    // under way.
    TweenRunner::Get().defaultEase = ease == Ease::Unset || ease == Ease::InternalCustom ? Ease::OutQuad : ease;
}

int Tweens::KillOf(const Object* target, bool complete) {
    return ForEachRunning([target](TweenCore& core) { return core.target.SameAs(target); },
                          [complete](TweenCore& core) { KillOrComplete(core, complete); });
}

int Tweens::CompleteOf(const Object* target, bool withCallbacks) {
    return ForEachRunning([target](TweenCore& core) { return core.target.SameAs(target); },
                          [withCallbacks](TweenCore& core) { TweenRunner::Get().Complete(core, withCallbacks); });
}

int Tweens::KillById(int id, bool complete) {
    return ForEachRunning([id](TweenCore& core) { return core.id == id; },
                          [complete](TweenCore& core) { KillOrComplete(core, complete); });
}

int Tweens::PauseById(int id) {
    // Update skips a paused tween entirely, so its delay stands still as well and resumes where it
    // was.
    return ForEachRunning([id](TweenCore& core) { return core.id == id; },
                          [](TweenCore& core) { core.playing = false; });
}

int Tweens::PlayById(int id) {
    return ForEachRunning([id](TweenCore& core) { return core.id == id; },
                          [](TweenCore& core) { core.playing = true; });
}

void Tweens::KillAll(bool complete) {
    ForEachRunning([](TweenCore&) { return true; }, [complete](TweenCore& core) { KillOrComplete(core, complete); });
}

// Paused tweens count, as do finished ones kept because autoKill is off.
bool Tweens::IsTweening(const Object* target) {
    for (TweenCore* core : TweenRunner::Get().running())
        if (!core->killed && !core->parent && core->target.SameAs(target)) return true;
    return false;
}

int Tweens::ActiveCount() {
    int count = 0;
    for (TweenCore* core : TweenRunner::Get().running()) count += !core->killed && !core->parent;
    return count;
}

// Counts free records as well as those in use.
int Tweens::PooledCount() { return static_cast<int>(TweenRunner::Get().pooled()); }

void Tweens::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    TweenRunner::Get().Update(type, deltaTime, unscaledDeltaTime);
}

void Tweens::Install() {
    // Acquire calls this for every tween; the static initializer makes sure the hooks are added
    // once, with the first.
    static const bool installed = [] {
        // After the components of each step, so that a tween started in an update moves in the same frame.
        Frame::Add(
            FramePhase::Update, [] { Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); }, 1000);
        Frame::Add(
            FramePhase::LateUpdate, [] { Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); },
            1000);
        return true;
    }();
    (void)installed;
}

}  // namespace Engine

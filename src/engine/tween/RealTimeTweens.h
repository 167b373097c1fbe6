#pragma once
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// The tweens one window or widget plays, kept so that they can be stopped together. They run in real time, so
/// that a menu moves at its own pace whatever time scale a mission left behind.
class RealTimeTweens {
public:
    /// Plays the tween in real time and keeps it; returns it for chaining.
    Tween Keep(Tween tween) {
        tween.SetUpdate(true);
        m_Tweens.push_back(tween);
        return tween;
    }
    /// Calls the action after so many real seconds, unless the owner is gone or the list is killed first.
    Tween At(float seconds, std::function<void()> action, Object* owner) {
        return Keep(Tween::DelayedCall(seconds, std::move(action), owner, true));
    }
    /// Kills those still running and forgets them all.
    void KillAll() {
        for (auto& tween : m_Tweens)
            if (tween.IsActive()) tween.Kill();
        m_Tweens.clear();
    }
    bool empty() const { return m_Tweens.empty(); }

private:
    std::vector<Tween> m_Tweens;
};

}  // namespace Engine

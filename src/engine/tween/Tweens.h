#pragma once
#include "engine/tween/Tween.h"

namespace Engine {

/// The set of running tweens: it advances them in the frame's update and late update, kills them by owner
/// or id, and keeps their records in a pool so that a steady frame allocates nothing.
class Tweens {
public:
    static Ease defaultEase();
    /// The ease of tweens that set none.
    static void SetDefaultEase(Ease ease);

    /// Kills every tween whose owner is `target`; with `complete`, they jump to their end first. Returns how many.
    static int KillOf(const Object* target, bool complete = false);
    static int CompleteOf(const Object* target, bool withCallbacks = true);
    static int KillById(int id, bool complete = false);
    static int PauseById(int id);
    static int PlayById(int id);
    /// Kills every tween at once, without callbacks unless `complete`.
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    /// Tweens that run on their own (not inside a sequence).
    static int ActiveCount();
    /// Records held by the pool, running or free.
    static int PooledCount();

    /// Advances the tweens of one update type by the given steps, scaled and unscaled. The frame loop calls
    /// it for Normal and Late; Manual tweens move only through this call.
    static void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);
    /// Joins the frame: normal tweens after the components' update, late ones after their late update.
    static void Install();
};

}  // namespace Engine

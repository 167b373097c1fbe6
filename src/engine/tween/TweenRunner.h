#pragma once
// The tween library's inner workings, shared by its handles and its manager.
#include <deque>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

/// Owns the pool and the running list, and moves tweens through time. Callbacks may kill, create or
/// complete tweens at any point; records are therefore released only once no operation is running.
class TweenRunner {
public:
    static TweenRunner& Get();

    TweenCore& Acquire(Object* owner, TweenKind kind);
    void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);
    void Kill(TweenCore& core);
    void Complete(TweenCore& core, bool withCallbacks);
    void Restart(TweenCore& core, bool includeDelay);
    void Goto(TweenCore& core, double time);
    /// Takes a tween out of the running list into a sequence.
    void Adopt(TweenCore& parent, TweenCore& child);
    static double FullDuration(const TweenCore& core);

    std::vector<TweenCore*>& running() { return m_Running; }
    size_t pooled() const { return m_Pool.size(); }
    Ease defaultEase = Ease::OutQuad;

    /// Marks an operation that may raise callbacks; the last one to end releases killed records.
    struct Busy {
        Busy() { ++Get().m_Depth; }
        ~Busy() {
            if (--Get().m_Depth == 0) Get().Collect();
        }
    };

private:
    void Advance(TweenCore& core, float step);
    void Begin(TweenCore& core);
    bool Render(TweenCore& core, double time);
    void ApplyAt(TweenCore& core, float position, bool backwards);
    void ApplyValue(TweenCore& core, float t);
    void RenderSequence(TweenCore& core, float local);
    void PlaceChild(TweenCore& child, float childTime);
    void CaptureStart(TweenCore& core);
    bool Raise(TweenCore& core, const std::function<void()>& action);
    bool TargetGone(TweenCore& core);
    void Collect();
    void Reset(TweenCore& core);

    std::deque<TweenCore> m_Pool;
    std::vector<TweenCore*> m_Free;
    std::vector<TweenCore*> m_Running;
    std::vector<TweenCore*> m_Killed;
    int m_Depth = 0;
    bool m_Unlisted = false;  // some running entries were killed or adopted since the last collection
    uint32_t m_NextSeed = 1;
};

}  // namespace Engine::detail

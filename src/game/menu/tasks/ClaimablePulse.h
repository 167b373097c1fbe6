#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Graphic;
class Transform;
}  // namespace Engine

namespace Kelvo {

/// The pulse of a record on the tasks screen while it can be claimed: its highlight breathes between full and half
/// strength and the parts that call for the tap (a progress text, a claim label, a star) swell or shrink with it,
/// 0.6 s each way, without end. Stopping puts them all back at rest.
class ClaimablePulse {
public:
    static constexpr float kSeconds = 0.6f;
    static constexpr float kHighlightAlpha = 0.5f;

    /// A part that swells with the pulse, and the scale it reaches.
    struct Swelling {
        Engine::Ref<Engine::Transform> part;
        float scale;
    };

    /// Starts the pulse unless it runs already.
    void Start(const Engine::Ref<Engine::Graphic>& highlight, const std::vector<Swelling>& swelling);
    void Stop();
    bool running() const { return !m_Tweens.empty(); }

private:
    std::vector<Engine::Tween> m_Tweens;
    Engine::Ref<Engine::Graphic> m_Highlight;
    std::vector<Engine::Ref<Engine::Transform>> m_Swelling;
};

}  // namespace Kelvo

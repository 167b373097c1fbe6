#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelvo {

/// The fade of a cover over a zone's page: in from nothing when it was off, out and then off when it was on,
/// and nothing when it already stands as asked.
class ZoneCoverFade {
public:
    static constexpr float kSeconds = 0.2f;

    void Animate(const Engine::Ref<Engine::CanvasGroup>& cover, bool show);
    /// A running fade ends at once; a cover faded out is off.
    void Finish();
    bool isFading() const { return static_cast<bool>(m_Tween); }

private:
    Engine::Tween m_Tween;
};

}  // namespace Kelvo

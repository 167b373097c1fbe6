#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelvo {

/// The cover over a zone stage that cannot be played yet: it fades in over the card and out again, and keeps taps
/// off the card while it shows.
class DarkZoneStageLockedGui : public Engine::Component {
public:
    static constexpr float DURATION = 0.2f;
    static void Describe(Engine::Type<DarkZoneStageLockedGui>& type);

    void Initialize(bool show);
    /// A running fade ends at once.
    void BeforeHide();
    bool isFading() const { return static_cast<bool>(m_Tween); }

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Tween m_Tween;
};

}  // namespace Kelvo

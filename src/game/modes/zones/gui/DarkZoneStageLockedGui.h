#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/modes/zones/gui/ZoneCoverFade.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelvo {

/// The cover over a zone stage that cannot be played yet: it fades in over the card and out again, and keeps taps
/// off the card while it shows.
class DarkZoneStageLockedGui : public Engine::Component {
public:
    static constexpr float DURATION = ZoneCoverFade::kSeconds;
    static void Describe(Engine::Type<DarkZoneStageLockedGui>& type);

    void Initialize(bool show);
    /// A running fade ends at once.
    void BeforeHide() { m_Fade.Finish(); }
    bool isFading() const { return m_Fade.isFading(); }

protected:
    void OnDestroy() override { BeforeHide(); }

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    ZoneCoverFade m_Fade;
};

}  // namespace Kelvo

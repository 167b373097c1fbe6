#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Core {
class GUIAnimator;
}

namespace Kelvo {

/// What the events screen's cycle banners share: a show and a hide through their animator.
class EventCycleBannerGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventCycleBannerGui>& type);

    void Show();
    void Hide();
    void InstantHide();
    bool isShown() const { return m_IsShown; }

private:
    Engine::Ref<Tarnwick::Core::GUIAnimator> m_WindowAnimator;
    bool m_IsShown = false;
};

}  // namespace Kelvo

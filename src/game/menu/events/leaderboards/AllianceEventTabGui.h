#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelvo {

namespace RegularEvents {
class AllianceRegularEvent;
}

/// A tab of an alliance event's leaderboard, which fades in and out; it follows its data only while it shows.
class AllianceEventTabGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceEventTabGui>& type);

    void SetEvent(Engine::Ref<RegularEvents::AllianceRegularEvent> event) { m_AllianceRegularEvent = std::move(event); }
    /// Shows the tab (filled anew) or hides it, over `duration`; at once for 0.
    void Animate(float duration, bool show);
    /// Hidden at once.
    void BeforeHide();
    void SetAlpha(float alpha);

protected:
    virtual void InternalInitialize() = 0;
    /// Empties the tab and stops following its data.
    virtual void EndOfHide();
    void StopTween();
    const Engine::Ref<RegularEvents::AllianceRegularEvent>& allianceEvent() const { return m_AllianceRegularEvent; }

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<RegularEvents::AllianceRegularEvent> m_AllianceRegularEvent;
    Engine::Tween m_Tween;
};

}  // namespace Kelvo

#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/gui/tabs/GUITabButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// A tab button of the events screen: the open tab's plate rises past its place and settles a little above the
/// others, lit and with an azure caption; the others sink back half faded with a pale caption.
class EventsScreenTopButton : public Tarnwick::Core::GUITabButton {
public:
    static void Describe(Engine::Type<EventsScreenTopButton>& type);
    void Initialize(bool animate, bool isHighlighted, float duration) override;
    /// The open tab's rise once its screen has shown: up from where the plate stands to the top offset, then down
    /// onto the middle one, half the time each.
    void AnimateShow(float duration);

    static constexpr float m_OffsetTopY = 10.0f;
    static constexpr float m_OffsetMiddleY = 6.0f;
    static constexpr float m_OffsetBottomY = 0.0f;

protected:
    void OnDisable() override;
    void OnDestroy() override;

    void Keep(Engine::Tween tween);

    Engine::Ref<Engine::Image> m_Background;

private:
    void Stop();
    void SetAtOnce(bool isHighlighted);
    void AnimateTo(bool isHighlighted, float duration);

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_Text;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo

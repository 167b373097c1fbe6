#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Kelvo {

/// One page dot under a carousel: a tap names its page; the dot of the page on show is filled.
class FeatureIndicatorGui : public Engine::Component {
public:
    using IndicatorClick = std::function<void(int)>;

    static void Describe(Engine::Type<FeatureIndicatorGui>& type);

    void Initialize(int index, IndicatorClick indicatorClick);
    void SetHighlight(bool highlighted);
    /// Callers call it before the dot goes back to its pool.
    void BeforeHide();

private:
    void OnPressed();

    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_Inside;
    Engine::Ref<Engine::Button> m_Button;
    IndicatorClick m_IndicatorClick;
    int m_Index = 0;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo

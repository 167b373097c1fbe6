#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Kelvo {

/// One key of a stage card's key row: a lit plate behind the key once its mission is won, a dim key before.
class DarkZoneStageKeyRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<DarkZoneStageKeyRecord>& type);

    void Initialize(bool acquired);
    /// The plate fades in after `delay` while the key lights; gives when that has ended.
    float Animate(float dur, float delay);
    void BeforeHide();

private:
    Engine::Ref<Engine::Image> m_ButtonBackground;
    Engine::Ref<Engine::Image> m_KeySmall;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// One element category on the hub's daily ops button: its icon, clear while the category is open today and
/// greyed while it is closed.
class DailyOpButtonElementGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyOpButtonElementGui>& type);
    void Initialize(ElementType element, bool isActiveElement);

private:
    Engine::Ref<Engine::Image> m_ElementTypeIcon;
    Engine::Ref<Engine::Image> m_ElementTypeIconOverlay;
    Engine::Ref<Engine::Image> m_ElementTypeStroke;
};

}  // namespace Kelvo

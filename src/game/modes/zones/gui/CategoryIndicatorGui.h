#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Kelvo {

/// One tab of the missions screen's row of categories: the element's colour, full for the page shown, and its
/// icon there; a tap turns the page to it.
class CategoryIndicatorGui : public Engine::Component {
public:
    using SelectCategory = std::function<void(ElementType)>;
    static void Describe(Engine::Type<CategoryIndicatorGui>& type);

    void Initialize(ElementType category, bool selected, SelectCategory selectCategory);
    void SetActive(bool clickEnabled);

private:
    void OnDestroy() override;
    void OnIndicatorClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Icon;
    ElementType m_Category = ElementType::None;
    SelectCategory m_SelectCategory;
    bool m_Connected = false;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// Raises `onClick` when clicked while interactable. Code may raise `onClick` itself whatever the button's
/// state; `Press` clicks as a pointer would, only when it may be used.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Button>& type) { type.Name("Engine::Button").Base<Selectable>(); }

    Event<> onClick;
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Engine

#pragma once
#include <string>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Kelvo::GuiParts {

/// Shows or hides a part of a widget that its layout may leave out.
template <class T>
void SetActive(const Engine::Ref<T>& part, bool active) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        part->SetActive(active);
    else
        part->gameObject().SetActive(active);
}

inline void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace Kelvo::GuiParts

#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

class GUIWindow;

/// Published when a window's show starts, animated or instant.
class GuiWindowShownEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<GuiWindowShownEvent>& type) { type.Name("Tarnwick::Core::GuiWindowShownEvent"); }
    explicit GuiWindowShownEvent(Engine::Ref<GUIWindow> shown) : window(std::move(shown)) {}

    Engine::Ref<GUIWindow> window;
};

/// Published when a window's hide starts, or an overlay is hidden at once.
class GuiWindowHiddenEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<GuiWindowHiddenEvent>& type) {
        type.Name("Tarnwick::Core::GuiWindowHiddenEvent");
    }
    explicit GuiWindowHiddenEvent(Engine::Ref<GUIWindow> hidden) : window(std::move(hidden)) {}

    Engine::Ref<GUIWindow> window;
};

}  // namespace Tarnwick::Core

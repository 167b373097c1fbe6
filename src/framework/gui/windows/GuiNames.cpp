/*
 * Turns a window's class or object into a short name for log lines.
 */
#include "framework/gui/windows/GuiNames.h"

#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {

std::string GuiNames::TypeName(const std::type_info& type) {
    std::string name = Engine::DemangledName(type);
    // Cuts after the last "::", so "Tarnwick::Core::GUIDialog" gives "GUIDialog"; a name without
    // one is returned whole.
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string GuiNames::ObjectName(const Engine::Component* window) {
    if (!window || !window->IsAlive()) return "null";
    return window->gameObject().name();
}

}  // namespace Tarnwick::Core

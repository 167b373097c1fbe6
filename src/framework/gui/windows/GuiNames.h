#pragma once
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace Tarnwick::Core {

/// How the GUI's log lines name windows: by their simple class name, or their object's name ("null" when gone).
struct GuiNames {
    static std::string TypeName(const std::type_info& type);
    template <class T>
    static std::string TypeName(const T& window) {
        return TypeName(typeid(window));
    }
    static std::string ObjectName(const Engine::Component* window);
    /// The exact class of a window.
    static const std::type_info& ClassOf(const Engine::Object& window) { return typeid(window); }
};

}  // namespace Tarnwick::Core

/*
 * Looks a method up by name in the type description of each component and calls it on the object
 * that `fromObject` yields.
 */
#include "engine/world/animation/ComponentMethods.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"

namespace Engine {

bool ComponentMethods::Call(GameObject& object, std::string_view name, std::string_view text) {
    bool called = false;
    // By index: a method may add components, which are then asked too.
    for (size_t i = 0; i < object.components().size(); ++i) {
        // Held by its own `Ref`, as the method may change the component list while it runs.
        Ref<Component> component = object.components()[i];
        if (!component) continue;
        const TypeInfo& type = component->GetType();
        const MethodInfo* method = type.FindMethod(name);
        if (!method || !type.fromObject) continue;
        // Set before the call, so a method that throws still counts as found.
        called = true;
        try {
            method->call(type.fromObject(component.get()), text);
        } catch (const std::exception& error) {
            Log::Exception(error, name);
        }
    }
    return called;
}

}  // namespace Engine

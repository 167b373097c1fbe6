#pragma once
#include <string_view>

namespace Engine {

class GameObject;

/// Calls the methods that components declare in their descriptions (`type.Method("Step", &Footsteps::Step)`)
/// by name, the way clip events reach the figure they play on.
class ComponentMethods {
public:
    /// Calls the method on every component of the object that has one, in component order, with the text
    /// where the method takes one. False when none has it. A method that throws is logged; the others still run.
    static bool Call(GameObject& object, std::string_view name, std::string_view text);
};

}  // namespace Engine

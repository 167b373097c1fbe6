#pragma once
#include <unordered_map>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
class GameObject;
class TypeInfo;

/// Components of a tree with the class each copy takes instead of its own.
using ClassesOf = std::unordered_map<const Component*, const TypeInfo*>;

/// A copy as `Clone` makes it, where each component named in `classes` comes out as that class, derived from its
/// own, with its own described fields: content gives a derived class the place of a prefab's base component.
Ref<GameObject> CloneAs(const GameObject& original, const ClassesOf& classes);

}  // namespace Engine

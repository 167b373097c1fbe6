#pragma once
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class Transform;

/// A deep copy of an object tree, outside any scene: every object and component with its described fields.
/// References into the original tree point at the copies; references outside it are kept.
Ref<GameObject> Clone(const GameObject& original);
/// Puts a copy made by `Clone` under a parent, or among the active scene's roots; it wakes there unless it is
/// inactive itself.
void Place(GameObject& copy, Transform* parent);
/// Clone and place, without injection; `Container::Instantiate` injects.
Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);
/// A new object of the same registered class with the described fields copied: a working copy of a definition
/// asset, say. References it holds are shared, not copied. None, with an error logged, for a class that cannot be
/// created.
Ref<Object> CloneRecord(const Object& original);
template <class T>
Ref<T> CloneRecord(const Ref<T>& original) {
    return original ? CloneRecord(*original.object()).template As<T>() : Ref<T>();
}

}  // namespace Engine

#pragma once
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {

struct AssetRequest;
class GameObject;

/// Loads the keys that content names where an object is wanted: a prefab ("prefabs/weapons/bullet.xml") gives
/// its template, and a model ("art/models/rifle.gltf") a template that shows it, whose copies grow the model's
/// nodes as child objects ("Muzzle", bones) when they wake. Templates sit in no scene: callers instantiate them.
class GameObjectLoader {
public:
    /// The template of a key; empty, with an error line, when the key is neither a prefab nor a model.
    static Ref<GameObject> Load(const AssetRequest& request);
    /// A template showing the model at a resource path without its extension ("art/models/rifle").
    static Ref<GameObject> ModelObject(std::string_view resourcePath);
};

}  // namespace Engine

/*
 * Makes GameObject templates from asset keys, choosing by the key's ending between a model and a
 * prefab. A static initializer registers Load as the built-in loader for GameObject, so asset
 * requests reach it without a direct call.
 */
#include "engine/world/rendering/GameObjectLoader.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/world/rendering/ModelLibrary.h"
#include "engine/world/rendering/ModelRenderer.h"

namespace Engine {

namespace {

// The comma expression yields true once the registration has run; the constant exists only to run
// it at startup.
const bool g_ObjectLoader = (Assets::RegisterBuiltInLoader(typeid(GameObject),
                                                           [](const AssetRequest& request) -> Ref<Object> {
                                                               return GameObjectLoader::Load(request).As<Object>();
                                                           }),
                             true);

// The result is a view into the key, so it is valid only as long as the key's text.
std::string_view WithoutExtension(std::string_view key, std::string_view extension) {
    return key.ends_with(extension) ? key.substr(0, key.size() - extension.size()) : key;
}

}  // namespace

Ref<GameObject> GameObjectLoader::ModelObject(std::string_view resourcePath) {
    // The model is read here, so that a missing or broken file fails the load instead of a later wake.
    if (!ModelLibrary::Load(resourcePath)) return {};
    // The object is named after the last part of the path: "art/models/rifle" gives "rifle".
    auto object = New<GameObject>(std::filesystem::path(resourcePath).filename().string());
    object->AddComponent<ModelRenderer>()->SetModel(std::string(resourcePath));
    return object;
}

Ref<GameObject> GameObjectLoader::Load(const AssetRequest& request) {
    const std::string_view key = request.key;
    // Endings are matched with case, so "rifle.GLTF" ends in the error below.
    if (key.ends_with(".gltf")) return ModelObject(WithoutExtension(key, ".gltf"));
    if (key.ends_with(".glb")) return ModelObject(WithoutExtension(key, ".glb"));
    if (key.ends_with(".xml")) return SceneFile::Prefab(WithoutExtension(key, ".xml"));
    Log::Error("#Assets# {} is neither a prefab nor a model", key);
    return {};
}

}  // namespace Engine

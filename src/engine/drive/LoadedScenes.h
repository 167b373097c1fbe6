#pragma once
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

/// What a scenario step reaches as the game's own code would: the first service of type `T` bound in any loaded
/// scene's container, or none.
template <class T>
Ref<T> FromLoadedScenes() {
    for (const Ref<Scene>& scene : SceneManager::loaded())
        if (scene->container())
            if (auto found = scene->container()->ResolveOne(typeid(T), true).template As<T>()) return found;
    return {};
}

}  // namespace Engine

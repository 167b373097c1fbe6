#pragma once
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Core {

/// What the scenes and the scene loader tell the bus; a subscriber of this base class hears all of them.
class SceneEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<SceneEvent>& type) { type.Name("Tarnwick::Core::SceneEvent"); }
    explicit SceneEvent(std::string sceneName = {}) : m_SceneName(std::move(sceneName)) {}
    const std::string& sceneName() const { return m_SceneName; }

private:
    std::string m_SceneName;
};

/// Every manager of the scene has started.
class SceneInitializedEvent : public SceneEvent {
public:
    using SceneEvent::SceneEvent;
};

/// A load request begins; the name is its first scene.
class SceneLoadingStartedEvent : public SceneEvent {
public:
    SceneLoadingStartedEvent(std::string sceneName, int loadingSceneCount)
        : SceneEvent(std::move(sceneName)), m_LoadingSceneCount(loadingSceneCount) {}
    int loadingSceneCount() const { return m_LoadingSceneCount; }

private:
    int m_LoadingSceneCount;
};

/// The progress of the whole request, from 0 to 1.
class SceneLoadProgressEvent : public SceneEvent {
public:
    SceneLoadProgressEvent(std::string sceneName, float progress)
        : SceneEvent(std::move(sceneName)), m_Progress(progress) {}
    float progress() const { return m_Progress; }

private:
    float m_Progress;
};

/// One scene of a request has loaded.
class SceneLoadedEvent : public SceneEvent {
public:
    SceneLoadedEvent(std::string sceneName, Engine::Ref<Engine::Scene> sceneInstance)
        : SceneEvent(std::move(sceneName)), m_SceneInstance(std::move(sceneInstance)) {}
    const Engine::Ref<Engine::Scene>& sceneInstance() const { return m_SceneInstance; }

private:
    Engine::Ref<Engine::Scene> m_SceneInstance;
};

/// A requested scene was there already.
class SceneAlreadyLoadedEvent : public SceneEvent {
public:
    using SceneEvent::SceneEvent;
};

/// A scene has been unloaded.
class SceneDestroyedEvent : public SceneEvent {
public:
    using SceneEvent::SceneEvent;
};

}  // namespace Tarnwick::Core

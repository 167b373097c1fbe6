#pragma once
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "framework/core/startup/BaseModule.h"

namespace Tarnwick::Core {

/// The project's list of modules and configuration assets: it binds them, and starts, updates, tells of the quit
/// and disposes the modules in list order. Empty entries are reported once, when binding, and skipped everywhere.
class ModuleManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ModuleManager>& type) {
        type.Name("Tarnwick::Core::ModuleManager")
            .Base<Engine::Component>()
            .Field("modules", &ModuleManager::modules)
            .Field("configs", &ModuleManager::configs);
    }

    void InstallBindings(Engine::Container& container);
    void Init();
    void DoUpdate();
    void OnQuit();
    void Dispose();

    /// A started module by its class, none when no such module was started.
    template <class T>
    Engine::Ref<T> Get() const {
        auto found = m_ModuleDictionary.find(typeid(T));
        return found == m_ModuleDictionary.end() ? Engine::Ref<T>() : found->second.template As<T>();
    }

    std::vector<Engine::Ref<BaseModule>> modules;
    std::vector<Engine::Ref<Engine::DataAsset>> configs;

private:
    std::unordered_map<std::type_index, Engine::Ref<BaseModule>> m_ModuleDictionary;
};

}  // namespace Tarnwick::Core

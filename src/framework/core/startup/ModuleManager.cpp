/*
 * Runs each step over the module list in order and passes over empty entries. Init also records
 * the modules it starts, so that they can be looked up by class. The update, quit and dispose
 * passes index the list and hold a reference to the current module, so the list may grow
 * meanwhile.
 */
#include "framework/core/startup/ModuleManager.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ModuleManager);

void ModuleManager::InstallBindings(Engine::Container& container) {
    for (const Engine::Ref<BaseModule>& module : modules) {
        if (!module) {
            Engine::Log::Error("ModuleManager Null module");
            continue;
        }
        try {
            module->InstallBindings(container);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "ModuleManager.InstallBindings");
            // Rethrown after logging, so no further module or config is bound.
            throw;
        }
    }
    for (const Engine::Ref<Engine::DataAsset>& config : configs) {
        if (!config) {
            Engine::Log::Error("ModuleManager Null config");
            continue;
        }
        container.BindExactly(config.As<Engine::Object>());
    }
}

void ModuleManager::Init() {
    for (const Engine::Ref<BaseModule>& module : modules) {
        // A repeated call starts only the modules that are not started yet.
        if (!module || module->WasInitialized()) continue;
        module->Init(*this);
        // Through a reference, typeid gives the object's actual class, so Get must name exactly
        // that class and not a base. Of two modules of one class, emplace keeps the first.
        BaseModule& started = *module;
        m_ModuleDictionary.emplace(typeid(started), module);
    }
}

void ModuleManager::DoUpdate() {
    // A module appended during the pass is updated in the same pass.
    for (size_t i = 0; i < modules.size(); ++i)
        if (Engine::Ref<BaseModule> module = modules[i]) module->DoUpdate();
}

void ModuleManager::OnQuit() {
    for (size_t i = 0; i < modules.size(); ++i)
        if (Engine::Ref<BaseModule> module = modules[i]) module->OnQuit();
}

void ModuleManager::Dispose() {
    for (size_t i = 0; i < modules.size(); ++i)
        if (Engine::Ref<BaseModule> module = modules[i]; module && module->WasInitialized()) module->Dispose();
}

}  // namespace Tarnwick::Core

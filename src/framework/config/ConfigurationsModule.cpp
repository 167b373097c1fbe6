/*
 * Holds the loaded configuration tables and connects them to the server, the persistence store and
 * the cache. Construct must run before Init, because the start-up load uses the modules it stores.
 * GetConfig loads a table from the build on first request and then returns the same object, while
 * UpdateConfiguration replaces that object's rows with a sheet in wire form. ConfigurationsData
 * decides which cached sheets to apply and calls back into both methods, so its record and this
 * module's tables change together.
 */
#include "framework/config/ConfigurationsModule.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "framework/config/ConfigurationResources.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/module/ServerModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ConfigurationsModule);

void ConfigurationsModule::Construct(Engine::Ref<ServerModule> serverModule,
                                     Engine::Ref<PersistenceModule> persistenceModule) {
    m_ServerModule = std::move(serverModule);
    m_PersistenceModule = std::move(persistenceModule);
    // The server module keeps these functions and this module keeps the server module, so a strong
    // reference here would form a cycle that never frees either. The weak one yields no header
    // once the module is gone.
    const Engine::Weak<ConfigurationsModule> self(Engine::Ref<ConfigurationsModule>(this));
    m_ServerModule->headers.push_back([self]() -> std::optional<std::pair<std::string, std::string>> {
        const auto module = self.Lock();
        if (!module || !module->m_ConfigurationsData) return std::nullopt;
        return std::pair<std::string, std::string>("variant", module->m_ConfigurationsData->variant());
    });
    m_ServerModule->headers.push_back([self]() -> std::optional<std::pair<std::string, std::string>> {
        const auto module = self.Lock();
        if (!module || !module->m_ConfigurationsData) return std::nullopt;
        // Read when the function is called, not when it is registered, so a timestamp set to 0 by
        // a failed cache load is what the next call reports.
        return std::pair<std::string, std::string>("timestamp",
                                                   std::to_string(module->m_ConfigurationsData->timestamp()));
    });
}

std::shared_ptr<const ConfigurationCache> ConfigurationsModule::MakeCache() const {
    return std::make_shared<const ConfigurationCache>(
        ConfigurationCacheKeys::FromHex(cacheContentKey, cacheNameKey, cacheNameVector),
        Engine::DataFolder::Path() / "Configurations");
}

// Data assigned before Init are kept; otherwise the build's record is read.
void ConfigurationsModule::Init(ModuleManager& moduleManager) {
    BaseModule::Init(moduleManager);
    if (!m_ConfigurationsData) m_ConfigurationsData = ConfigurationsData::LoadBuiltIn();
    if (!m_ConfigurationsData) {
        m_ConfigurationsData = Engine::New<ConfigurationsData>();
        // Without a build record the module still works with an empty list: the headers report
        // variant "base" and timestamp 0, and no start-up load begins.
        m_ConfigurationsData->CreateEmptyConfigs();
        m_ConfigurationsData->UseCache(MakeCache());
        Engine::Log::Error("#Configs# ConfigurationsData not found!");
        return;
    }
    // Must precede InitializeAsync, which reads cached sheets before its first wait and would
    // otherwise meet the exception that cache() throws.
    m_ConfigurationsData->UseCache(MakeCache());
    if (skipLoad) return;
    m_StartupLoad = m_ConfigurationsData->InitializeAsync(Engine::Ref<ConfigurationsModule>(this), m_PersistenceModule,
                                                          m_ServerModule);
    // InitializeAsync has already run up to its first wait; this completes the rest before Init
    // returns.
    if (disableAsyncInit) FinishInitialization();
}

Engine::Ref<ConfigurationBase> ConfigurationsModule::GetConfig(const std::string& configId,
                                                               const Engine::TypeInfo& type) {
    // A table of another class than the one asked for gives null, but stays loaded for callers
    // that ask for the right type.
    if (const auto loaded = m_LoadedConfigs.find(configId); loaded != m_LoadedConfigs.end())
        return loaded->second->GetType().IsA(type) ? loaded->second : Engine::Ref<ConfigurationBase>();
    Engine::Ref<ConfigurationBase> table = ConfigurationResources::Load(configId);
    if (!table || !table->GetType().IsA(type)) return {};
    // Stored before the index is built, so a request for the same id made during RebuildIndex
    // finds this table instead of loading a second one. A failed load or a wrong type stores
    // nothing, and the next request tries again.
    m_LoadedConfigs.emplace(configId, table);
    table->RebuildIndex();
    return table;
}

bool ConfigurationsModule::UpdateConfiguration(const std::string& configuration, const SheetData& data) {
    if (!m_ConfigurationsData) {
        Engine::Log::Error("#Configs# missing ConfigurationsData!");
        return false;
    }
    // Loads the built-in table if nobody has asked for it yet, so an update works on any sheet the
    // build has.
    const Engine::Ref<ConfigurationBase> table = GetConfig<ConfigurationBase>(configuration);
    if (!table) {
        Engine::Log::Warning("#Configs# Update failed, configuration '{}' wasn't found.", configuration);
        return false;
    }
    if (!table->canDeserialize()) {
        Engine::Log::Error("#Configs# Update failed, configuration row '{}' doesn't implement Deserialize method!",
                           configuration);
        return false;
    }
    // Checked outside the try block, so that a sheet without even a header reaches the caller as
    // an exception; errors in the rows themselves are logged below and return false.
    if (data.empty()) throw std::invalid_argument("the sheet " + configuration + " has no rows at all");
    try {
        table->ReplaceRows(ConfigurationResources::ColumnMaps(data));
    } catch (const std::exception& error) {
        // The rows were read into copies: the table still holds all of its previous rows and a fitting index.
        Engine::Log::Error("#Configs# Update failed, exception '{}' when populating rows of configuration {}!",
                           error.what(), configuration);
        return false;
    }
    // The index still describes the old rows until this call, so it has to follow each successful
    // replacement.
    table->RebuildIndex();
    return true;
}

void ConfigurationsModule::FinishInitialization() {
    if (!m_ConfigurationsData) {
        Engine::Log::Error("#Configs# missing ConfigurationsData!");
        return;
    }
    // Makes the call harmless when no load was started, as with skipLoad or an empty record.
    if (!m_ConfigurationsData->loading()) return;
    m_ConfigurationsData->FinishInitialization(*this);
    Engine::Log::Warning("#Configs# Finishing loading configs");
}

}  // namespace Tarnwick::Core

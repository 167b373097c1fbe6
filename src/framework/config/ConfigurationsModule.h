#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationsData.h"
#include "framework/core/startup/BaseModule.h"

namespace Tarnwick::Core {

class PersistenceModule;
class ServerModule;

/// The way to every configuration table: it hands out a table by its sheet name, loading the build's rows on
/// first use, re-applies the cached sheets at start, refills tables from the sheets of a player-data reply, and
/// adds the cached variant and version to every server request. Its log lines carry "#Configs#".
class ConfigurationsModule : public BaseModule {
public:
    static void Describe(Engine::Type<ConfigurationsModule>& type) {
        type.Name("Tarnwick::Core::ConfigurationsModule")
            .Base<BaseModule>()
            .Field("disableAsyncInit", &ConfigurationsModule::disableAsyncInit)
            .Field("cacheContentKey", &ConfigurationsModule::cacheContentKey)
            .Field("cacheNameKey", &ConfigurationsModule::cacheNameKey)
            .Field("cacheNameVector", &ConfigurationsModule::cacheNameVector);
    }

    /// Stores both and gives the server module the "variant" and "timestamp" form fields.
    void Construct(Engine::Ref<ServerModule> serverModule, Engine::Ref<PersistenceModule> persistenceModule);
    void Init(ModuleManager& moduleManager) override;

    /// The table of a sheet name as a `T`; none for a sheet the build lacks or a table of another class.
    template <class T>
    Engine::Ref<T> GetConfig(const std::string& configId) {
        return GetConfig(configId, Engine::TypeOf<T>()).template As<T>();
    }
    Engine::Ref<ConfigurationBase> GetConfig(const std::string& configId, const Engine::TypeInfo& type);
    /// Replaces the rows of a table by those of a sheet, or changes nothing and logs why. True when applied.
    /// Throws `std::invalid_argument` for a sheet without even its row of column names.
    bool UpdateConfiguration(const std::string& configuration, const SheetData& data);
    /// Completes a start-up load that may still run.
    void FinishInitialization();
    const Engine::Ref<ConfigurationsData>& GetConfigurationsData() const { return m_ConfigurationsData; }
    /// Starts from these data in place of the build's; before `Init`.
    void UseConfigurationsData(Engine::Ref<ConfigurationsData> data) { m_ConfigurationsData = std::move(data); }

    /// True: the start-up load completes within `Init`.
    bool disableAsyncInit = false;
    /// True: `Init` loads the data but starts no start-up load.
    bool skipLoad = false;
    /// The keys of the sheet cache, in hexadecimal.
    std::string cacheContentKey = "9e07d1f4a2c86b35e0f7a9d12c4b6e88";
    std::string cacheNameKey = "b71e04c9f2d5a8e3306c1f7bd94e2a65";
    std::string cacheNameVector = "e4c2b9d07a1f386c5b20d8e9f41a7c3d";

private:
    std::shared_ptr<const ConfigurationCache> MakeCache() const;

    Engine::Ref<ServerModule> m_ServerModule;
    Engine::Ref<ConfigurationsData> m_ConfigurationsData;
    Engine::Ref<PersistenceModule> m_PersistenceModule;
    std::map<std::string, Engine::Ref<ConfigurationBase>, std::less<>> m_LoadedConfigs;
    std::optional<Engine::Task<>> m_StartupLoad;
};

}  // namespace Tarnwick::Core

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/config/ConfigurationCache.h"

namespace Engine {
class ContentIndex;
}

namespace Tarnwick::Core {

class ConfigurationsModule;
class DatabaseConfiguration;
class DatabaseSheet;
class PersistenceModule;
class ServerModule;

/// The build's list of tables with the version of each that it carries, and what the server sent since: the
/// versions in a record of the preferences store, the sheets in the enciphered cache. At start it decides whether
/// that cache still fits this build, environment and client version, and re-applies the cached sheets a few a
/// frame; after each player-data reply it caches the sheets and records their versions.
class ConfigurationsData : public Engine::Object {
public:
    static void Describe(Engine::Type<ConfigurationsData>& type) { type.Name("Tarnwick::Core::ConfigurationsData"); }

    /// One table of the build.
    struct ConfigInfo {
        static void Describe(Engine::Type<ConfigInfo>& type) {
            type.Name("Tarnwick::Core::ConfigurationsData::ConfigInfo")
                .Field("name", &ConfigInfo::name)
                .Field("timestamp", &ConfigInfo::timestamp);
        }
        std::string name;
        int64_t timestamp = 0;
    };

    /// A version record, stored as "ConfigurationsContainer".
    struct ConfigurationsContainer {
        static void Describe(Engine::Type<ConfigurationsContainer>& type) {
            type.Name("ConfigurationsContainer")
                .Field("version", &ConfigurationsContainer::version)
                .Field("variant", &ConfigurationsContainer::variant)
                .Field("timestamp", &ConfigurationsContainer::timestamp)
                .Field("environment", &ConfigurationsContainer::environment)
                .Field("configs", &ConfigurationsContainer::configs);
        }
        std::string version;
        std::string variant;
        /// The overall configuration version; 0 means none, and asks the server for every sheet.
        int64_t timestamp = 0;
        std::string environment = "DEV";
        Engine::OrderedMap<std::string, int64_t> configs;
    };

    /// The build's record: "tables/Configurations/ConfigurationsData.json" gives its "version", "variant",
    /// "timestamp" and "environment", and may give a sheet's version in "sheets" (each sheet not named there has
    /// the record's timestamp); the list holds every built-in sheet. None when the file is missing or bad.
    static Engine::Ref<ConfigurationsData> LoadBuiltIn();
    static Engine::Ref<ConfigurationsData> LoadBuiltIn(const Engine::ContentIndex& content);
    static constexpr std::string_view kBuiltInPath = "tables/Configurations/ConfigurationsData.json";

    ConfigurationsContainer includedConfigs;
    std::vector<ConfigInfo> configurationList;

    /// Uses this cache (its keys and folder) from now on; a fresh object has none until the module gives one.
    void UseCache(std::shared_ptr<const ConfigurationCache> cache) { m_Cache = std::move(cache); }
    const ConfigurationCache& cache() const;

    /// Starts the start-up load and returns at its first wait; nobody awaits it.
    Engine::Task<> InitializeAsync(Engine::Ref<ConfigurationsModule> configurationsModule,
                                   Engine::Ref<PersistenceModule> persistenceModule,
                                   Engine::Ref<ServerModule> serverModule);
    /// Stops the start-up load and completes it at once.
    void FinishInitialization(ConfigurationsModule& configurationsModule);
    /// Caches the sheets of a reply that were applied, then records the reply's versions. A sheet whose file
    /// cannot be written keeps the record's timestamp at 0, so that the next request asks for every sheet.
    void Save(const Engine::Ref<DatabaseConfiguration>& configs,
              const std::optional<std::vector<Engine::Ref<DatabaseSheet>>>& serverResultSheets,
              PersistenceModule& persistenceModule, ServerModule& serverModule);
    /// Both records new: no version, variant "base", timestamp 0; and no tables.
    void CreateEmptyConfigs();
    /// Adds tables to the list; a listed name takes a new timestamp of 1 or more.
    void AddConfigList(const std::vector<ConfigInfo>& infos);
    void DeleteConfiguration(const std::string& name) const { cache().DeleteConfiguration(name); }

    bool initialized() const { return !m_LoadingConfigs; }
    bool loading() const { return m_LoadingConfigs.has_value(); }
    const std::string& version() const { return m_Container.version; }
    const std::string& variant() const { return m_Container.variant; }
    int64_t timestamp() const { return m_Container.timestamp; }
    const Engine::OrderedMap<std::string, int64_t>& configsVersions() const { return m_Container.configs; }
    std::string guiText() const { return m_Container.variant + ":" + std::to_string(m_Container.timestamp); }
    const ConfigurationsContainer& container() const { return m_Container; }
    const std::vector<std::string>& loadedConfigs() const { return m_LoadedConfigs; }

    static constexpr std::string_view kContainerKey = "ConfigurationsContainer";

private:
    bool LoadContainerData(PersistenceModule& persistenceModule, ServerModule& serverModule);
    bool SheetVersionsCheck() const;
    /// Whether the cache holds a version of the table other than the build's, not yet applied in this run.
    bool NeedsCachedCopy(const ConfigInfo& info) const;
    void ApplyCachedCopy(const ConfigInfo& info, ConfigurationsModule& configurationsModule);
    void LoadConfiguration(const std::string& name, ConfigurationsModule& configurationsModule);
    void RebuildIndexes(ConfigurationsModule& configurationsModule);
    /// Takes the shared step count and tells whether a frame is due.
    bool CountStep() { return m_Steps++ % 3 == 0; }
    bool StopIfCancelled();

    ConfigurationsContainer m_Container;
    std::vector<std::string> m_LoadedConfigs;
    std::optional<Engine::CancellationSource> m_LoadingConfigs;
    bool m_ShouldLoadContainerData = false;
    int64_t m_Steps = 1;
    std::shared_ptr<const ConfigurationCache> m_Cache;
};

}  // namespace Tarnwick::Core

/*
 * Decides at start-up whether sheets cached from the server replace the rows of the build, and
 * keeps the version record that this decision rests on. InitializeAsync loads the saved record,
 * compares it with the build's and applies differing sheets through the module, pausing between
 * steps; FinishInitialization does the remaining work in one go. Save writes a reply's sheets to
 * the cache and then stores the record. A record timestamp of 0 is the common signal for trouble:
 * it makes the next start reject the cache. UseCache must come before any work that touches cached
 * files.
 */
#include "framework/config/ConfigurationsData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationResources.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/config/DatabaseSheet.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/module/ServerModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ConfigurationsData);

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A member that is absent and one that is an explicit null both give the fallback.
std::string TextOr(const Engine::Json& json, std::string_view key, std::string fallback) {
    const Engine::Json* member = json.Find(key);
    return member && !member->IsNull() ? member->AsString() : fallback;
}

}  // namespace

Engine::Ref<ConfigurationsData> ConfigurationsData::LoadBuiltIn() { return LoadBuiltIn(Engine::Assets::content()); }

Engine::Ref<ConfigurationsData> ConfigurationsData::LoadBuiltIn(const Engine::ContentIndex& content) {
    try {
        const auto text = ConfigurationResources::ReadContent(content, kBuiltInPath);
        if (!text) return {};
        const Engine::Json record = Engine::Json::Parse(*text);
        auto data = Engine::New<ConfigurationsData>();
        ConfigurationsContainer& included = data->includedConfigs;
        included.version = TextOr(record, "version", "");
        included.variant = TextOr(record, "variant", "base");
        included.environment = TextOr(record, "environment", "DEV");
        // Must be read before the list is built, since it is the version of each sheet that
        // "sheets" does not name. With timestamp 50 and "sheets" giving 70 for one sheet, that
        // sheet gets 70 and the others get 50.
        if (const Engine::Json* timestamp = record.Find("timestamp")) included.timestamp = timestamp->AsInt();
        const Engine::Json* versions = record.Find("sheets");
        for (std::string& name : ConfigurationResources::SheetNames(content)) {
            const Engine::Json* version = versions ? versions->Find(name) : nullptr;
            // The version has been looked up by now, so the name can be moved from.
            data->configurationList.push_back({std::move(name), version ? version->AsInt() : included.timestamp});
        }
        return data;
    } catch (const std::exception& error) {
        Engine::Log::Error("#Configs# {} does not read: {}", kBuiltInPath, error.what());
        return {};
    }
}

const ConfigurationCache& ConfigurationsData::cache() const {
    if (!m_Cache) throw std::logic_error("the configuration data have no cache yet");
    return *m_Cache;
}

void ConfigurationsData::CreateEmptyConfigs() {
    includedConfigs = ConfigurationsContainer{};
    includedConfigs.variant = "base";
    // The active record is reset along with the build's, so that variant() and timestamp() answer
    // "base" and 0 at once.
    m_Container = includedConfigs;
    configurationList.clear();
}

void ConfigurationsData::AddConfigList(const std::vector<ConfigInfo>& infos) {
    for (const ConfigInfo& info : infos) {
        // Searches the list as it grows, so a name that occurs twice in the input is added once
        // and its second entry counts as an update. A listed table at 40 stays at 40 when the new
        // entry says 0.
        const auto listed = std::find_if(configurationList.begin(), configurationList.end(),
                                         [&](const ConfigInfo& entry) { return entry.name == info.name; });
        if (listed == configurationList.end())
            configurationList.push_back(info);
        else if (info.timestamp >= 1)
            listed->timestamp = info.timestamp;
    }
}

Engine::Task<> ConfigurationsData::InitializeAsync(Engine::Ref<ConfigurationsModule> configurationsModule,
                                                   Engine::Ref<PersistenceModule> persistenceModule,
                                                   Engine::Ref<ServerModule> serverModule) {
    // One step count runs through both loops, and CountStep is true on steps 3, 6, 9 and so on. If
    // the first loop takes four steps, the second waits after its second table, which is step 6.
    m_Steps = 1;
    m_LoadedConfigs.clear();
    m_LoadingConfigs.emplace();
    includedConfigs.configs = {};
    // The build's versions are rebuilt from the list before LoadContainerData runs, because
    // SheetVersionsCheck and NeedsCachedCopy compare the saved record against them.
    for (const ConfigInfo& info : configurationList) includedConfigs.configs[info.name] = info.timestamp;
    m_ShouldLoadContainerData = LoadContainerData(*persistenceModule, *serverModule);
    if (m_ShouldLoadContainerData) {
        for (size_t i = 0; i < configurationList.size(); ++i) {
            // A copy, and a loop by index, because the list may grow during a wait; a reference or
            // iterator into it could then dangle.
            const ConfigInfo info = configurationList[i];
            if (!m_Container.configs.contains(info.name) || Contains(m_LoadedConfigs, info.name)) continue;
            ApplyCachedCopy(info, *configurationsModule);
            if (CountStep()) co_await Engine::Wait::NextFrame();
            // Tested after each step, not just after a wait, so a cancelled load touches no
            // further table once FinishInitialization has taken over.
            if (StopIfCancelled()) co_return;
        }
        Engine::Log::Info("#Configs# Loaded configs from cache: {}", Joined(m_LoadedConfigs));
    }
    // Runs whether or not the cache was accepted. GetConfig loads a table that is not in memory
    // yet, so this pass also brings in the built-in tables; names without a table are skipped and
    // take no step.
    for (size_t i = 0; i < configurationList.size(); ++i) {
        const auto table = configurationsModule->GetConfig<ConfigurationBase>(configurationList[i].name);
        if (!table) continue;
        table->RebuildIndex();
        if (CountStep()) co_await Engine::Wait::NextFrame();
        if (StopIfCancelled()) co_return;
    }
}

void ConfigurationsData::FinishInitialization(ConfigurationsModule& configurationsModule) {
    // Cancelled first, so that the suspended load stops when it resumes instead of repeating the
    // work done below.
    if (m_LoadingConfigs) m_LoadingConfigs->Cancel();
    if (m_ShouldLoadContainerData) {
        Engine::Log::Info("#Configs# Loaded before from cache: {}", Joined(m_LoadedConfigs));
        // Remembers how many names were there already, so that the log line below can list just
        // the ones added here.
        const size_t before = m_LoadedConfigs.size();
        // Iterates over a copy of the list, which stays valid whatever the calls into the module
        // do to the original.
        for (const ConfigInfo& info : std::vector<ConfigInfo>(configurationList))
            if (m_Container.configs.contains(info.name) && !Contains(m_LoadedConfigs, info.name))
                ApplyCachedCopy(info, configurationsModule);
        const std::vector<std::string> now(m_LoadedConfigs.begin() + static_cast<ptrdiff_t>(before),
                                           m_LoadedConfigs.end());
        Engine::Log::Info("#Configs# Rest of configs loaded from cache: {}", Joined(now));
    }
    RebuildIndexes(configurationsModule);
}

void ConfigurationsData::Save(const Engine::Ref<DatabaseConfiguration>& configs,
                              const std::optional<std::vector<Engine::Ref<DatabaseSheet>>>& serverResultSheets,
                              PersistenceModule& persistenceModule, ServerModule& serverModule) {
    if (!configs || !serverResultSheets) {
        Engine::Log::Error("Cannot save configs if DatabaseConfiguration or List<DatabaseSheet> is null");
        return;
    }
    // The files go first, so that the record never names a version whose rows are not on disk.
    bool allCached = true;
    std::vector<Engine::Ref<DatabaseSheet>> cached;
    for (const Engine::Ref<DatabaseSheet>& sheet : *serverResultSheets) {
        // Null entries are skipped and do not count as failures.
        if (!sheet) continue;
        try {
            cache().Save(sheet->sheetId, sheet->data);
            cached.push_back(sheet);
        } catch (const std::exception& error) {
            Engine::Log::Error("Configuration data were not encrypted serialized");
            Engine::Log::Error("{}", error.what());
            allCached = false;
        }
    }
    m_Container.version = configs->clientVersion;
    m_Container.variant = configs->variant;
    // One failed file sets the overall timestamp to 0, though the sheets that were written still
    // get their versions below. If two of three sheets are cached, the record names the two new
    // versions and timestamp 0.
    m_Container.timestamp = allCached ? configs->timestamp : 0;
    m_Container.environment = serverModule.enviroment()->name;
    // Merges into the existing versions: a sheet that this reply did not contain, or that failed
    // to be written, keeps the version it had.
    for (const Engine::Ref<DatabaseSheet>& sheet : cached) m_Container.configs[sheet->sheetId] = sheet->timestamp;
    persistenceModule.Save(std::string(kContainerKey), m_Container);
}

bool ConfigurationsData::LoadContainerData(PersistenceModule& persistenceModule, ServerModule& serverModule) {
    const std::string& environment = serverModule.enviroment()->name;
    try {
        m_Container = persistenceModule.Load<ConfigurationsContainer>(std::string(kContainerKey));
    } catch (const std::exception& error) {
        // An unreadable record counts as a missing one, which never fits.
        Engine::Log::Error("Configuration data were not decrypted deserialized");
        Engine::Log::Error("{}", error.what());
        m_Container = ConfigurationsContainer{};
    }
    Engine::Log::Info("#Configs# container timestamp: {} Environment: {} Variant: {} version {}", m_Container.timestamp,
                      m_Container.environment, m_Container.variant, m_Container.version);
    // The cache is accepted if it is at least as new as the build, comes from the same environment
    // and client version, and knows every table of the build. Against a build at 100, a record at
    // 120 or 100 passes and one at 90 fails. The test above 0 also rejects a record marked by a
    // failed save or load.
    if (m_Container.timestamp > 0 && m_Container.timestamp >= includedConfigs.timestamp &&
        m_Container.environment == environment && m_Container.version == serverModule.clientVersion()->version &&
        SheetVersionsCheck()) {
        Engine::Log::Info("#Configs# Loading configs from saved cache. Saved version: {} Client version: {}",
                          m_Container.timestamp, includedConfigs.timestamp);
        return true;
    }
    if (includedConfigs.environment == environment) {
        Engine::Log::Info(
            "#Configs# Saved configs are older than ones in the build. Saved version: {} Included client "
            "version: {}",
            m_Container.timestamp, includedConfigs.timestamp);
        // Starts again from the build's record. Sheets the server sends later overwrite their own
        // versions, and the others stay equal to the build's, so NeedsCachedCopy looks for no file
        // for them.
        m_Container = includedConfigs;
    } else {
        Engine::Log::Info(
            "#Configs# Environments mismatch, will load all configs. Included environment: {} Saved environment: "
            "{} Server environment {}",
            includedConfigs.environment, m_Container.environment, environment);
        m_Container.environment = environment;
        m_Container.version = includedConfigs.version;
        m_Container.variant = includedConfigs.variant;
        // The built-in rows belong to another environment, so their timestamp cannot serve as a
        // starting point here; 0 asks for every sheet.
        m_Container.timestamp = 0;
    }
    return false;
}

// One missing table is enough to reject the whole cache, for example after a build adds a sheet.
// Saved names that the build does not have are ignored.
bool ConfigurationsData::SheetVersionsCheck() const {
    for (const auto& [name, version] : includedConfigs.configs) {
        if (m_Container.configs.contains(name)) continue;
        Engine::Log::Error("#Configs# Sheet {} missing in saved configuration", name);
        return false;
    }
    return true;
}

bool ConfigurationsData::NeedsCachedCopy(const ConfigInfo& info) const {
    const auto saved = m_Container.configs.find(info.name);
    const auto built = includedConfigs.configs.find(info.name);
    // Tests for a difference, not for a newer version: 70 against a built 50 is applied, 50
    // against 50 is not. A name absent from either record is never applied.
    return saved != m_Container.configs.end() && built != includedConfigs.configs.end() &&
           saved->second != built->second;
}

void ConfigurationsData::ApplyCachedCopy(const ConfigInfo& info, ConfigurationsModule& configurationsModule) {
    try {
        if (!NeedsCachedCopy(info)) return;
        // Noted before the load is tried, so a sheet that fails is not tried a second time by
        // FinishInitialization. The list therefore holds attempted sheets, not just successful
        // ones.
        m_LoadedConfigs.push_back(info.name);
        LoadConfiguration(info.name, configurationsModule);
    } catch (const std::exception& error) {
        Engine::Log::Error("Configuration {} was not loaded (deserialized)", info.name);
        Engine::Log::Error("{}", error.what());
    }
}

void ConfigurationsData::LoadConfiguration(const std::string& name, ConfigurationsModule& configurationsModule) {
    // A name without a table leaves the timestamp alone, unlike the failures below, which set it
    // to 0.
    if (!configurationsModule.GetConfig<ConfigurationBase>(name)) {
        Engine::Log::Error("Configuration {} not found!", name);
        return;
    }
    // A version the record names but whose rows cannot be had asks the server for every sheet again.
    if (!cache().Exists(name)) {
        Engine::Log::Warning("#Configs# The cached sheet {} is missing; asking for every sheet", name);
        m_Container.timestamp = 0;
        return;
    }
    try {
        // UpdateConfiguration reports some failures by returning false and others, such as a sheet
        // with no rows, by throwing. Both end with timestamp 0, and the table's built-in rows stay
        // in use.
        if (!configurationsModule.UpdateConfiguration(name, cache().Load(name))) m_Container.timestamp = 0;
    } catch (const std::exception& error) {
        Engine::Log::Error("failed to load configuration {}", name);
        Engine::Log::Error("{}", error.what());
        m_Container.timestamp = 0;
    }
}

void ConfigurationsData::RebuildIndexes(ConfigurationsModule& configurationsModule) {
    for (const ConfigInfo& info : configurationList)
        if (const auto table = configurationsModule.GetConfig<ConfigurationBase>(info.name)) table->RebuildIndex();
}

// Also answers true when there is no source at all. Clearing the source here is left to the load
// itself, which does it at the moment it stops.
bool ConfigurationsData::StopIfCancelled() {
    if (m_LoadingConfigs && !m_LoadingConfigs->IsCancellationRequested()) return false;
    m_LoadingConfigs.reset();
    return true;
}

}  // namespace Tarnwick::Core

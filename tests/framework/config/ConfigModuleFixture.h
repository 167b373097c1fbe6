#pragma once
#include "ConfigFixture.h"
#include "engine/platform/DataFolder.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/config/DatabaseSheet.h"
#include "framework/server/ServerFixture.h"

namespace ConfigTests {

/// The configuration module beside the server module, over a content tree and a data folder of its own. The
/// build carries the probe sheets at version 5 for the environment "test" and client version "0.1.0".
class ConfigModuleTest : public ServerTests::ServerTest {
protected:
    void SetUp() override {
        content = std::make_unique<ConfigContent>();
        savedDataFolder = Engine::DataFolder::Path();
        Engine::DataFolder::Set(content->root() / "data");
        content->WriteSheet("ProbeConfig", "Id,count,big,ratio,flag,note\nfirst,1,1,1,true,a\nsecond,2,2,2,true,b\n");
        content->WriteSheet("OtherConfig", "Id,count\nother,1\n");
        content->Write(std::string(ConfigurationsData::kBuiltInPath),
                       R"({"version":"0.1.0","variant":"base","timestamp":5,"environment":"test"})");
        ServerTest::SetUp();
    }
    void TearDown() override {
        config.Reset();
        ServerTest::TearDown();
        Engine::DataFolder::Set(savedDataFolder);
        content.reset();
    }

    /// A configuration module as at a start of the program: bound beside the server module and started.
    Ref<ConfigurationsModule> StartConfig(bool disableAsyncInit = true) {
        if (object && object->IsAlive()) {
            Engine::DestroyImmediate(*object);
            StartModule();
        }
        config = object->AddComponent<ConfigurationsModule>();
        config->BaseModule::Construct(core);
        config->Construct(module, object->GetComponent<PersistenceModule>());
        config->disableAsyncInit = disableAsyncInit;
        config->Init(*manager);
        return config;
    }
    Ref<ProbeConfig> Probe() { return config->GetConfig<ProbeConfig>("ProbeConfig"); }
    /// A reply's configuration naming the sheets at their versions, at an overall version.
    static Ref<DatabaseConfiguration> Versions(int64_t timestamp, std::string clientVersion = "0.1.0") {
        auto configuration = New<DatabaseConfiguration>();
        configuration->variant = "base";
        configuration->timestamp = timestamp;
        configuration->clientVersion = std::move(clientVersion);
        return configuration;
    }
    static Ref<DatabaseSheet> ProbeSheet(int64_t timestamp, std::string firstCount) {
        auto sheet = New<DatabaseSheet>();
        sheet->sheetId = "ProbeConfig";
        sheet->timestamp = timestamp;
        sheet->data = Sheet({{"first", std::move(firstCount), "1", "1", "true", "a"}});
        return sheet;
    }
    /// Applies a sheet and caches it as the player-data request does.
    void Receive(const Ref<DatabaseSheet>& sheet, int64_t timestamp) {
        config->FinishInitialization();
        const bool applied = config->UpdateConfiguration(sheet->sheetId, sheet->data);
        config->GetConfigurationsData()->Save(
            Versions(timestamp), applied ? std::vector<Ref<DatabaseSheet>>{sheet} : std::vector<Ref<DatabaseSheet>>{},
            *object->GetComponent<PersistenceModule>(), *module);
    }
    std::filesystem::path CacheFile(const std::string& name) const {
        return config->GetConfigurationsData()->cache().GetConfigurationCryptoPath(name);
    }

    std::unique_ptr<ConfigContent> content;
    std::filesystem::path savedDataFolder;
    Ref<ConfigurationsModule> config;
};

}  // namespace ConfigTests

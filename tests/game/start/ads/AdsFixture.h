#pragma once
#include <gtest/gtest.h>

#include <map>

#include "TestAdSdks.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/config/ConfigModuleFixture.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/tables/promotions/AdsConfig.h"
#include "game/model/tables/promotions/InterstitialAdsConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/login/PlayerManager.h"

namespace AdsTests {
using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A campaign whose finished missions a test names.
class TestCampaigns : public CampaignManager {
public:
    bool areCampaignsCreated() const override { return true; }
    Ref<CampaignMission> GetCampaign(int32_t missionId) const override {
        auto found = missions.find(missionId);
        return found == missions.end() ? Ref<CampaignMission>() : found->second;
    }
    bool lastCampaignFirstWin() const override { return firstWin; }
    void Finish(int32_t missionId) { missions[missionId] = New<CampaignMission>(missionId, true); }

    std::map<int32_t, Ref<CampaignMission>> missions;
    bool firstWin = false;
};

/// The advertisement manager over the mediation and a scripted mediation SDK, with the shipped ad tables, a
/// campaign, the server's clock and a store of device records of its own.
class AdsTest : public ConfigTests::ConfigModuleTest {
protected:
    void SetUp() override {
        ConfigModuleTest::SetUp();
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{TablesRoot() / "content"}, {}, {}});
        StartConfig(true);
        persistence = object->GetComponent<Tarnwick::Core::PersistenceModule>();
        // The managers join a scene that never starts, so the tests start them themselves.
        auto sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        sceneObject->AddComponent<Tarnwick::Core::SceneInstaller>()->InstallBindings(*New<Engine::Scene>("Ads"),
                                                                                     *sceneContainer);
        managers = Engine::GameObject::Create("Managers");
        sounds = Manager<Tarnwick::Core::SoundsManager>();
        campaigns = Manager<TestCampaigns>();
        sceneContainer->Bind(module);
        playerManager = Manager<PlayerManager>();
        playerManager->Construct(module, {}, {}, {}, {}, {}, {}, {}, {});
        SetServerDay(100);
        mediation = Manager<AdMediation>();
        mediation->Construct(sounds, sdk, attribution);
        ads = Manager<AdvertisementManager>();
        vip = Manager<VipManager>();
        vip->Construct(playerManager, config, {});
        ads->Construct(config, persistence, campaigns, vip, playerManager, mediation);
        ads->AdClosed.Add(this, [this](const std::string& placement, bool rewarded) {
            closes.push_back((rewarded ? "paid " : "unpaid ") + placement);
        });
        ads->AdStateUpdate.Add(this, [this] { ++stateUpdates; });
        sounds->SetMusicVolume(1);
        sounds->PlayMusic(Tone());
    }
    /// Starts the manager over the device records stored so far.
    void StartAds() { ads->InitAsync().Forget(); }
    static Ref<Tarnwick::Core::SoundEntry> Tone() {
        std::vector<int16_t> samples(4410);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 50) * 300);
        auto entry = New<Tarnwick::Core::SoundEntry>();
        entry->SetClip(New<Engine::AudioClip>("tone", std::move(samples), 1, 44100));
        return entry;
    }
    /// A campaign mission ends.
    void EndCampaignMission(int32_t missionId, bool won) {
        auto ended = New<MissionEndedEvent>();
        ended->mission = New<CampaignMission>(missionId, true);
        ended->playerWon = won;
        core->eventAggregator()->Publish(ended);
    }
    void TearDown() override {
        if (ads) ads->Dispose();
        if (mediation) mediation->Dispose();
        // The scene never woke, so it would never let go of the managers that hold it; destroyed awake, it does.
        scene->gameObject().SetActive(true);
        Engine::DestroyImmediate(scene->gameObject());
        ConfigModuleTest::TearDown();
    }
    static std::filesystem::path TablesRoot() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    }
    /// A manager of the scene, on the bus of the program's core.
    template <class T>
    Ref<T> Manager() {
        auto made = managers->AddComponent<T>();
        made->Tarnwick::Core::GameManager::Construct(scene, core->eventAggregator());
        return made;
    }
    /// Noon of a day of 2026 on the server's clock.
    void SetServerDay(int day) {
        auto time = New<ServerTimeData>();
        time->timestamp = 1767225600 + int64_t(day - 1) * 86400 + 43200;
        playerManager->serverTime()->Load(time);
    }
    void GiveConsent() {
        mediation->AcceptConsent(New<Tarnwick::Core::GdprConsent>(7));
        RunFrames(6);
    }
    /// Changes one row of a shipped ad table ("AdsConfig" or "InterstitialAdsConfig") as a sheet from the server.
    template <class Table = AdsConfig>
    void SetAdsValue(const std::string& row, const std::string& floatValue, const std::string& boolValue) {
        const std::string sheet(Engine::TypeOf<Table>().name);
        Tarnwick::Core::SheetData wire{{"ID", "floatValue", "boolValue"}, {"skipped"}};
        for (const auto& kept : config->GetConfig<Table>(sheet)->rows) {
            const bool changed = kept->ID() == row;
            wire.push_back({kept->ID(), changed ? floatValue : std::to_string(kept->floatValue()),
                            changed ? boolValue : (kept->boolValue() ? "true" : "false")});
        }
        ASSERT_TRUE(config->UpdateConfiguration(sheet, wire));
    }
    bool MusicMuted() const { return !sounds->musicSources().empty() && sounds->musicSources().front()->mute(); }

    Ref<Tarnwick::Core::PersistenceModule> persistence;
    Ref<Tarnwick::Core::Scene> scene;
    Ref<Engine::Container> sceneContainer = New<Engine::Container>();
    Ref<Engine::GameObject> managers;
    Ref<Tarnwick::Core::SoundsManager> sounds;
    Ref<TestCampaigns> campaigns;
    Ref<PlayerManager> playerManager;
    Ref<VipManager> vip;
    Ref<TestMediationSdk> sdk = New<TestMediationSdk>();
    Ref<TestAttributionSdk> attribution = New<TestAttributionSdk>();
    Ref<AdMediation> mediation;
    Ref<AdvertisementManager> ads;
    std::vector<std::string> closes;
    int stateUpdates = 0;
};

}  // namespace AdsTests

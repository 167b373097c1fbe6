/*
 * Checks which bundles the download plan queues, when the queue may run and when a mission first
 * asks the player. The fixture wires the real hero, campaign and loader classes to a scripted
 * device and to a content host that is just a folder. A test offers bundles of chosen sizes, calls
 * the plan or publishes a menu event, steps frames by hand and then reads the queue or the
 * recorded events. The project's own remote content is fetched beforehand, so the offered bundles
 * alone count as missing and the byte totals come out exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/AssetsFixture.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Downloader.h"
#include "engine/data/JsonSerializer.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DeviceState.h"
#include "framework/core/assets/PreDownloadQueue.h"
#include "framework/core/formatting/ITimeLocalization.h"
#include "framework/core/scenes/Scene.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/heroes/IHeroPlayerInfo.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/items/abilities/AbilityManager.h"
#include "game/model/items/armor/ArmorManager.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/items/weapons/WeaponsManager.h"
#include "game/model/passives/PassiveSkillManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/modes/campaign/CampaignFixture.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/downloads/AssetsPreDownloadManager.h"
#include "game/start/events/AssetsPredownloadEvent.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MenuEvents.h"

namespace DownloadPlanTests {
using namespace CampaignTests;
using Tarnwick::Core::NetworkReachability;

// Fixed player facts for the hero classes, bound in the container as IHeroPlayerInfo: level 12 of
// 30.
class Level12Player : public Engine::Object, public IHeroPlayerInfo {
public:
    static void Describe(Engine::Type<Level12Player>& type) { type.Name("DownloadPlanTests::Level12Player"); }
    int32_t playerMaxLevel() const override { return 30; }
    int32_t playerLevel() const override { return 12; }
    int64_t installTimeStamp() const override { return 1000; }
};

// Gives back the text id itself and ignores the arguments, so no language table is needed.
class KeyLocalization : public Engine::Object, public Tarnwick::Core::ITimeLocalization {
public:
    static void Describe(Engine::Type<KeyLocalization>& type) { type.Name("DownloadPlanTests::KeyLocalization"); }
    std::string LocalizeFormat(std::string_view id, std::span<const Tarnwick::Core::FormatArg>) const override {
        return std::string(id);
    }
    std::string currentLanguageName() const override { return "English"; }
};

// Starts on Wi-Fi; a test switches the network through the public field while the queue is
// running. Free space is fixed at 16 * 1024 = 16384 MB, far above the roughly 5 MB that the
// largest test offers.
class ScriptedDevice : public Engine::Object, public Tarnwick::Core::IDeviceState {
public:
    NetworkReachability reachability() const override { return network; }
    int32_t freeMegabytes() const override { return 16 * 1024; }
    void SetSleepTimeout(int32_t) override {}
    int32_t sleepTimeout() const override { return -2; }
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
};

/// The game's own roster with real items over the built-in tables (Nolan and Gray unlocked, Vex locked), five
/// campaign missions on maps "map1" to "map5" (world 1: districts 1 and 2; world 2: district 1), and a content
/// host of bundles in a folder, copied 64 kB a frame. Each remote bundle is named after its key's last part.
class AssetsPreDownloadTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("kelvo-plan-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "remote");
        // The built content holds what recipes make (sounds, models) beside the authored files.
        const auto built = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
        Engine::ResourceIndex::SetRoots({definitions, ProjectRoot() / "content", built});
        // The downloader copies 65536 bytes a frame from the folder, so a bundle of 8000 bytes
        // needs one frame of copying and one of 4,995,999 bytes needs 77. The frame limits in the
        // tests leave room for that.
        Engine::Assets::Initialize(
            {{ProjectRoot() / "content", built}, root / "cache", New<Engine::FileDownloader>(65536)});
        // Only the test's own bundles are missing.
        AssetTesting::DownloadProjectRemoteContent(ProjectRoot() / "content");
        // Installed for the whole process and before the loader and the plan are made, so that
        // both find the scripted network; TearDown takes it out again.
        Tarnwick::Core::DeviceState::Install(device);
        UseCards({{"Frost", "Hero", "false", ""}, {"Vex", "Hero", "false", ""}});
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        const auto bus = core->eventAggregator();
        manager->GameManager::Construct(scene, bus);
        BuildRoster(scene);
        select = sceneObject->AddComponent<SelectCampaignManager>();
        select->Construct({container}, {manager});
        select->GameManager::Construct(scene, bus);
        // The campaign selection has to be ready without a single frame having run, because the
        // steps below do not wait for it.
        ASSERT_TRUE(select->InitAsync().IsDone());
        UseMaps();
        loader = New<Tarnwick::Core::AssetsLoader>();
        loader->Construct(bus);
        plan = sceneObject->AddComponent<AssetsPreDownloadManager>();
        plan->GameManager::Construct(scene, bus);
        plan->Construct({}, select, manager, loader, heroes, {}, {}, {}, configs, {}, {});
        plan->InitAsync().Forget();
        // Subscribed under the base class to record events of all types, which Published later
        // sorts out. It comes after the wiring, so events raised while the fixture was being built
        // are not in the list.
        subscriptions.push_back(
            bus->Subscribe<Engine::Object>([this](const Ref<Engine::Object>& event) { published.push_back(event); }));
        // The player agrees to every download the loader asks about itself.
        subscriptions.push_back(bus->Subscribe<Tarnwick::Core::AssetDownloadEvent>(
            [](const Ref<Tarnwick::Core::AssetDownloadEvent>& event) {
                // A question that already has its answer is passed over, since it can be completed
                // just once.
                if (!event->waitForInput().IsDone()) event->Ok();
            }));
    }
    void TearDown() override {
        // The subscriptions go first: one of them writes into this fixture, and the steps below
        // may still publish events.
        subscriptions.clear();
        loader->queue()->StopQueue();
        heroes->Dispose();
        container->UnbindAll();
        sceneObject->SetActive(true);
        Engine::DestroyImmediate(*sceneObject);
        Tarnwick::Core::DeviceState::Install({});
        std::error_code ignored;
        // The overload with an error code does not throw, so a file that cannot be removed neither
        // fails the test nor keeps the base class from its own clean-up.
        std::filesystem::remove_all(root, ignored);
        CampaignTest::TearDown();
    }

    void BuildRoster(const Ref<Tarnwick::Core::Scene>& scene) {
        const auto bus = core->eventAggregator();
        auto passives = sceneObject->AddComponent<PassiveSkillManager>();
        passives->Construct(configs, localization);
        auto weapons = sceneObject->AddComponent<WeaponsManager>();
        weapons->Construct(configs, {}, inventory);
        weapons->InitAsync().Forget();
        auto armors = sceneObject->AddComponent<ArmorManager>();
        armors->Construct(configs, {}, inventory);
        auto abilities = sceneObject->AddComponent<AbilityManager>();
        abilities->Construct(configs, {}, inventory);
        abilities->InitAsync().Forget();
        auto ascension = sceneObject->AddComponent<AscensionManager>();
        ascension->Construct(module, inventory, configs, {});
        ascension->ReadConstants();
        // The roster and the item factory need each other. The hero manager is therefore created
        // here but constructed last: the factory takes the bare component, is then bound in the
        // container, and the hero manager gets it from there.
        heroes = sceneObject->AddComponent<HeroManager>();
        heroes->GameManager::Construct(scene, bus);
        auto factory = sceneObject->AddComponent<HeroItemsFactory>();
        factory->Construct(weapons, armors, abilities, ascension, heroes, configs, module);
        container->BindAs<Tarnwick::Core::ITimeLocalization>(localization);
        container->BindAs<IHeroPlayerInfo>(player);
        container->BindAs<IHeroItemsFactory>(factory);
        container->BindAs<IHeroPower>(factory);
        container->Bind(inventory);
        container->Bind(passives);
        container->Bind(heroes);
        // The bindings above must be complete by now, because the hero manager is given the
        // container and not the single services.
        heroes->Construct(container, configs);
        heroes->InitAsync().Forget();
        LoadHeroes(R"({"Nolan":{"power":150},"Gray":{"power":154}})");
        heroes->PlayerDataLoaded();
    }
    // Feeds hero records through the same path as a server reply. The argument is the inner JSON
    // object alone: {"Nolan":{"power":150}} becomes {"heroes":{"heroes":{"Nolan":{"power":150}}}}.
    void LoadHeroes(const std::string& records) {
        auto reply = New<GetKelvoDataResult>();
        reply->playerData =
            Engine::JsonSerializer::FromText<Ref<DatabasePlayerData>>(R"({"heroes":{"heroes":)" + records + "}}");
        heroes->ProcessPlayerData(reply);
    }
    void UseMaps() {
        std::vector<std::vector<std::string>> rows;
        // Each tuple is mission id, world and district, and the row built from it must follow the
        // order of the 19 column names below. {3, 1, 2} gives mission 3 in world 1, district 2, on
        // the scene "map3".
        for (const auto& [id, world, district] :
             std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {4, 2, 1}, {5, 2, 1}})
            rows.push_back({std::to_string(id), std::to_string(world), std::to_string(district), std::to_string(id),
                            std::to_string(id), "Campaign", "map" + std::to_string(id), "Assault", "15", "1", "1", "1",
                            "Kinetic", "1", "reward1", "reward1", "reward1", "reward1FW", "4"});
        Replace<MissionsConfig>(
            "MissionsConfig",
            {"missionId", "world", "district", "mission", "displayNumber", "modesAllowed", "sceneName", "heroType",
             "wingmanType", "tierRequirement", "damage", "health", "enemy1Type", "enemy1Probability", "rewardSet",
             "hardmodeRewardSet", "firstWinRewardSet", "firstWinHardmodeRewardSet", "energyCost"},
            rows);
        // The campaigns are built from the table, so they have to be made anew once the rows have
        // been replaced.
        manager->CreateCampaigns();
    }

    /// A remote bundle of that many bytes behind the key; a broken one has no file to fetch.
    void Offer(const std::string& key, int bytes, bool reachable = true) {
        // Takes the last part of the key up to its first dot, so "a/b/Vex.png" gives "Vex". A key
        // without a slash works too: rfind returns npos, adding 1 wraps it to 0, and "map1" stays
        // whole.
        const std::string name = key.substr(key.rfind('/') + 1);
        const std::string bundle = name.substr(0, name.find('.'));
        if (reachable)
            std::ofstream(root / "remote" / (bundle + ".bundle"), std::ios::binary) << std::string(bytes, 'x');
        // A catalog of one bundle and one entry. It states the size whether or not the file
        // exists, so a broken bundle still counts as missing bytes and fails later, when it is
        // fetched.
        const std::string text = "{\"bundles\":[{\"name\":\"" + bundle + "\",\"url\":\"" + bundle +
                                 ".bundle\",\"size\":" + std::to_string(bytes) +
                                 ",\"hash\":\"h\"}],\"entries\":[{\"key\":\"" + key +
                                 "\",\"type\":\"file\",\"bundle\":\"" + bundle + "\"}]}";
        std::string error;
        auto catalog = Engine::Catalog::Parse(text, "file://" + (root / "remote").string() + "/", error);
        ASSERT_TRUE(catalog) << error;
        Engine::Assets::AddCatalog(catalog);
    }
    // Writes the file that a broken offer left out. The size should be the one given to Offer,
    // since the catalog already names it.
    void Mend(const std::string& bundle, int bytes) {
        std::ofstream(root / "remote" / (bundle + ".bundle"), std::ios::binary) << std::string(bytes, 'x');
    }
    /// The bundles the queue has been asked for, in order.
    std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        // The key read here is the bundle's name and not the asset key that was offered, which is
        // why a hero's picture shows up as "Vex".
        for (const auto& request : loader->queue()->requests()) names.push_back(request->location->primaryKey);
        return names;
    }
    // The hero must exist and have at least one GUI asset; the first one is taken.
    std::string PictureOf(const std::string& heroId) const { return heroes->GetHero(heroId)->guiAssets()[0].key; }
    template <class T>
    std::vector<Ref<T>> Published() const {
        std::vector<Ref<T>> result;
        // The cast gives an empty reference for an event of another type, so the matching ones
        // remain, in the order they were published.
        for (const auto& event : published)
            if (auto typed = event.As<T>()) result.push_back(typed);
        return result;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The queue is stepped by hand, ahead of the engine's frame, so a download started in
            // this update can move on in the same round.
            loader->queue()->Update();
            RunFrames(1, 0.05f);
        }
    }
    template <class Task>
    void RunUntilDone(const Task& task, int limit = 600) {
        // The limit turns a task that hangs into a failed check. Reaching it is not reported here,
        // so a caller has to test IsDone before it reads the result.
        for (int i = 0; i < limit && !task.IsDone(); ++i) Frames(1);
    }

    std::filesystem::path root;
    Ref<ScriptedDevice> device = New<ScriptedDevice>();
    Ref<KeyLocalization> localization = New<KeyLocalization>();
    Ref<Level12Player> player = New<Level12Player>();
    Ref<Engine::GameObject> sceneObject;
    Ref<HeroManager> heroes;
    Ref<SelectCampaignManager> select;
    Ref<Tarnwick::Core::AssetsLoader> loader;
    Ref<AssetsPreDownloadManager> plan;
    std::vector<Ref<Engine::Object>> published;
    std::vector<Engine::Disposable> subscriptions;
};

TEST_F(AssetsPreDownloadTest, TheMenuQueuesTheUnlockedHeroesThenTheCampaignAroundTheNextMission) {
    ASSERT_TRUE(heroes->GetHero("Vex") && heroes->GetHero("Vex")->isLockedHero());
    for (const char* hero : {"Nolan", "Gray", "Vex"}) Offer(PictureOf(hero), 1000);
    for (int map = 1; map <= 5; ++map) Offer("map" + std::to_string(map), 1000);
    // The expected heroes are read in the manager's own order, so the test fixes that heroes come
    // before maps but not how the roster is sorted.
    std::vector<std::string> roster;
    for (const auto& hero : heroes->heroes())
        if (hero->heroId() == "Nolan" || hero->heroId() == "Gray") roster.push_back(hero->heroId());

    struct Case {
        std::vector<int> won;
        std::vector<std::string> maps;
        const char* why;
    };
    // With nothing won, mission 1 is next: its district holds maps 1 and 2, and map3 opens
    // district 2. After missions 1 and 2, map3 is all of district 2 and map4 opens world 2. After
    // mission 4, maps 4 and 5 form the last district, so map4 is asked for although it is won.
    const Case cases[] = {
        {{}, {"map1", "map2", "map3"}, "the first district and the next one's first mission"},
        {{1, 2}, {"map3", "map4"}, "after a world's last district, the next world's first mission"},
        {{1, 2, 3, 4}, {"map4", "map5"}, "the last district of the last world adds nothing after it"},
    };
    for (const Case& c : cases) {
        for (int id : c.won) Win(id, {1, 0, 0});
        manager->CreateCampaigns();
        // Emptied for each case, because the queue keeps what it was asked for and the maps of the
        // last case would still be in the list.
        loader->queue()->Clear();
        plan->CheckAssetsToDownload();
        std::vector<std::string> expected = roster;
        expected.insert(expected.end(), c.maps.begin(), c.maps.end());
        EXPECT_EQ(Queued(), expected) << c.why << "; a locked hero's picture is never asked for";
    }

    // Asked again, the queue adds nothing it already holds.
    const auto before = Queued();
    plan->CheckAssetsToDownload();
    EXPECT_EQ(Queued(), before);
}

TEST_F(AssetsPreDownloadTest, ContentOnTheDeviceIsSkippedAndAnUnlockedHeroIsQueuedAtOnce) {
    Offer("map1", 1000);
    Offer("map2", 1000);
    Offer(PictureOf("Vex"), 1000);
    auto args = New<Tarnwick::Core::DownloadArgs>();
    // Without this the loader could stop to ask the player before fetching.
    args->askUser = false;
    auto task = loader->PreDownload({"map1"}, args);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsDone() && task.Result());

    plan->CheckAssetsToDownload();
    EXPECT_EQ(Queued(), std::vector<std::string>{"map2"}) << "map1 is on the device";

    // Vex was offered from the beginning but was locked during the check above, so its picture was
    // not queued. The new records unlock the hero, and it is the event, not another call of the
    // check, that puts the picture behind map2.
    LoadHeroes(R"({"Nolan":{"power":150},"Gray":{"power":154},"Vex":{"power":300,"unlck":5}})");
    const auto vex = heroes->GetHero("Vex");
    ASSERT_FALSE(vex->isLockedHero());
    core->eventAggregator()->Publish(New<HeroUnlockedEvent>(vex, true));
    EXPECT_EQ(Queued(), (std::vector<std::string>{"map2", "Vex"}));
}

TEST_F(AssetsPreDownloadTest, TheMenuRunsTheQueueOnWifiOnlyAndLeavingItPausesIt) {
    // Small enough for a single frame of copying, so a request still unfinished after 60 frames
    // shows that the queue is waiting and is not merely slow.
    Offer("map1", 8000);
    device->network = NetworkReachability::ReachableViaCarrierDataNetwork;
    auto& queue = *loader->queue();
    core->eventAggregator()->Publish(New<MenuEntered>());
    Frames(60);
    ASSERT_EQ(Queued(), std::vector<std::string>{"map1"});
    EXPECT_TRUE(queue.waitingForWifi()) << "background content waits for Wi-Fi";
    EXPECT_FALSE(queue.requests()[0]->isFinished());

    // Two visits to a mission: one pause each way out, one resume each way back.
    for (int visit = 0; visit < 2; ++visit) {
        // Going round twice would show pauses that add up: if one visit paused twice or resumed
        // once too often, a check of isPaused would fail.
        core->eventAggregator()->Publish(New<MenuLeft>());
        EXPECT_TRUE(queue.isPaused());
        core->eventAggregator()->Publish(New<MenuEntered>());
        Frames(1);
        EXPECT_FALSE(queue.isPaused());
    }
    device->network = NetworkReachability::ReachableViaLocalAreaNetwork;
    for (int i = 0; i < 200 && !queue.requests()[0]->isFinished(); ++i) Frames(1);
    EXPECT_TRUE(queue.requests()[0]->isFinished()) << "on Wi-Fi the queue drains";
}

TEST_F(AssetsPreDownloadTest, ABrokenBundleHoldsTheQueueUntilTheRetryFindsIt) {
    // The catalog promises 2000 bytes but the folder has no such file, so the request fails when
    // the copy begins.
    Offer("map1", 2000, false);
    core->eventAggregator()->Publish(New<MenuEntered>());
    auto& queue = *loader->queue();
    // The error stays empty until the fetch has failed. The loop ends at the failure or after 100
    // frames, and the assertion below tells the two apart.
    for (int i = 0; i < 100 && !queue.error().value(); ++i) Frames(1);
    const auto error = queue.error().value();
    ASSERT_TRUE(error) << "the failure is held for the player";
    EXPECT_TRUE(error->canRetry());
    // The file must be there before Retry, which starts the same request again; once that
    // succeeds, the held error is cleared.
    Mend("map1", 2000);
    error->Retry();
    for (int i = 0; i < 200 && !queue.requests()[0]->isFinished(); ++i) Frames(1);
    EXPECT_TRUE(queue.requests()[0]->isFinished());
    EXPECT_FALSE(queue.error().value());
}

TEST_F(AssetsPreDownloadTest, AMissionAsksOnlyWhenMuchOfTheGameIsMissingAndItsPartIsLarge) {
    // The same limit for both kinds of network, so the result does not depend on the scripted
    // device.
    loader->limitWifi = loader->limitCellular = 3000;
    loader->queue()->StartQueue();
    // Nothing missing: true at once, without a question.
    auto present = plan->PreDownloadMission({"map1"}, "map1");
    ASSERT_TRUE(present.IsDone());
    EXPECT_TRUE(present.Result());

    // Under 5 000 000 bytes missing in all, a large mission downloads unasked.
    Offer("map1", 4000);
    // Both bundles together make 4,999,999 bytes, one short of the amount at which the plan asks.
    // The mission's 4000 bytes are above the limit of 3000, so it is the total alone that keeps
    // the question away.
    Offer("map2", 4'999'999 - 4000);
    auto small = plan->PreDownloadMission({"map1"}, "map1");
    RunUntilDone(small);
    EXPECT_TRUE(small.IsDone() && small.Result());
    EXPECT_TRUE(Published<AssetsPredownloadEvent>().empty());

    struct Case {
        AssetsPredownloadEvent::CloseAction answer;
        bool result;
        bool allFetched;
    };
    using Action = AssetsPredownloadEvent::CloseAction;
    int round = 0;
    // Bundles left over from one round count in the next. Closing fetches nothing, so round two
    // starts from 5,000,000 bytes and adds 4001. Download then takes away that mission's 3000,
    // leaving 5,001,001, and round three adds 4001 again for 5,005,002.
    for (const Case& c : {Case{Action::Close, false, false}, Case{Action::Download, true, false},
                          Case{Action::DownloadAll, true, true}}) {
        // A mission of exactly the limit, with 5 000 000 bytes missing in all.
        const std::string mission = "mission" + std::to_string(++round);
        const std::string rest = "rest" + std::to_string(round);
        Offer(mission, 3000);
        // The first round is missing exactly 5 000 000 bytes: the rest of map2, the mission and this.
        Offer(rest, 1001);
        // Events pile up over the rounds, so the check is for exactly one more question than
        // before.
        const size_t asked = Published<AssetsPredownloadEvent>().size();
        auto task = plan->PreDownloadMission({mission}, mission);
        ASSERT_EQ(Published<AssetsPredownloadEvent>().size(), asked + 1) << mission;
        const auto question = Published<AssetsPredownloadEvent>().back();
        EXPECT_EQ(question->normalSize(), 3000);
        // A lower bound and not an exact number, because the total grows from round to round while
        // the mission's own part stays 3000.
        EXPECT_GE(question->batchSize(), 5'000'000);
        bool finished = false;
        // Raised when the chosen download has come to its end, so it must stay false after Cancel;
        // the check below compares it with the task's result.
        question->Finished.Add(this, [&finished] { finished = true; });
        if (c.answer == Action::Close) question->Cancel();
        if (c.answer == Action::Download) question->Download();
        if (c.answer == Action::DownloadAll) question->DownloadBatch();
        RunUntilDone(task, 3000);
        ASSERT_TRUE(task.IsDone()) << mission;
        EXPECT_EQ(task.Result(), c.result) << mission;
        EXPECT_EQ(finished, c.result) << mission;
        // A remaining size below 1 means that the other bundle was fetched as well, which
        // DownloadAll alone should bring about.
        EXPECT_EQ(loader->GetDownloadSize({rest}).Result() < 1, c.allFetched) << mission;
        EXPECT_THROW(question->Download(), Engine::CompletionError) << "one answer a question";
    }
}

TEST_F(AssetsPreDownloadTest, AllAssetsListsEachKeyWhoseBundleStillNeedsBytesAndAPackOnce) {
    Offer("map1", 1000);
    Offer("map2", 1000);
    auto args = New<Tarnwick::Core::DownloadArgs>();
    args->askUser = false;
    auto task = loader->PreDownload({"map2"}, args);
    RunUntilDone(task);
    ASSERT_TRUE(task.Result());
    // An exact list is possible because map2 has just been fetched and SetUp has already brought
    // in the project's own content.
    EXPECT_EQ(AssetsPreDownloadManager::GetAllAssets(), std::vector<std::string>{"map1"});

    // Three keys whose bundles lie in one pack: the first counts the pack, the others report 1.
    struct PackSize : Engine::SizeData {
        // The three bundles share one object of this type, so the first to ask after a reset gets
        // the pack's 3000 bytes and the later ones get 1. Were it reset for each key, all three
        // would report 3000 and be listed.
        int64_t ComputeSize(const Engine::ResourceLocation&, bool reset) override {
            if (reset) counted = false;
            return std::exchange(counted, true) ? 1 : 3000;
        }
        bool counted = false;
    };
    auto pack = New<PackSize>();
    auto catalog = New<Engine::Catalog>("packs");
    for (const char* key : {"packA", "packB", "packC"}) {
        // The size belongs to the bundle. The key's own location carries none and reaches it as a
        // dependency, which is how real catalog entries are measured too.
        auto bundle = New<Engine::ResourceLocation>(std::string("bundle-") + key, "", "bundle",
                                                    std::vector<Ref<Engine::ResourceLocation>>{}, pack);
        catalog->Add(New<Engine::ResourceLocation>(key, key, "file", std::vector{bundle}));
    }
    Engine::Assets::AddCatalog(catalog);
    const auto all = AssetsPreDownloadManager::GetAllAssets();
    // The three counts are added up because any key of the pack may stand for it; what matters is
    // that one is listed and the other two are not.
    EXPECT_EQ(std::count(all.begin(), all.end(), "packA") + std::count(all.begin(), all.end(), "packB") +
                  std::count(all.begin(), all.end(), "packC"),
              1)
        << "one key of the pack";
    // The earlier missing bundle must still be in the list beside the pack, so the second catalog
    // has been added to the first and has not replaced it.
    EXPECT_NE(std::find(all.begin(), all.end(), "map1"), all.end());
}

}  // namespace DownloadPlanTests

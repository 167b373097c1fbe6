/*
 * Checks the start of the project from the module manager up to the shipped configuration. The
 * first tests drive a hand-built ModuleManager; the later ones go through ProjectContext::Start
 * and let frames run modules, scene managers and the hook. Probe modules and managers write each
 * call into one shared journal, which tests clear between phases and compare with the expected
 * order. Tests of the shipped configuration must call UseShippedContent before starting, since
 * that is where the content roots are set.
 */
#include "FrameworkFixture.h"
#include "FrameworkProbes.h"
#include "engine/assets/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TestFolder.h"
#include "engine/platform/WholeFile.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/ondemand/OnDemandResourcesRuntime.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/log/LogModule.h"
#include "framework/core/performance/FPSCounter.h"
#include "framework/core/performance/FPSModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/core/startup/CoreManager.h"
#include "framework/core/startup/ProjectContext.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/tools/GUIEventTrackingModule.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

KELVO_REGISTER(JournalModule);
KELVO_REGISTER(OtherJournalModule);
KELVO_REGISTER(JournalHook);
KELVO_REGISTER(JournalManager);
KELVO_REGISTER(ProbeSettings);

class StartupTest : public FrameworkTest {
protected:
    // The shipped configuration starts the running log: it goes to a folder of the test's own.
    void SetUp() override {
        FrameworkTest::SetUp();
        // The journal is shared by the tests, so it is emptied before and after each one.
        Journal().clear();
        m_PreviousData = Engine::DataFolder::Path();
        Engine::DataFolder::Set(data.path());
    }
    void TearDown() override {
        // The running log is closed first, while the data folder still points to the test's
        // folder, where the log file lies.
        LogModule::Shutdown();
        // Only tests that called UseShippedContent have set up the assets and need them reset.
        if (m_UsesAssets) Engine::Assets::ResetForTests();
        Engine::DataFolder::Set(m_PreviousData);
        FrameworkTest::TearDown();
        Journal().clear();
    }
    Engine::Testing::TestFolder data{"startup"};
    std::filesystem::path m_PreviousData;

    /// The game's own content, as the program finds it: the source tree's and the build's generated files.
    void UseShippedContent() {
        // The content folder is a sibling of the folder two levels above the fixtures.
        const std::filesystem::path content = FixtureRoot().parent_path().parent_path() / "content";
        Engine::ResourceIndex::SetRoots({content});
        // Two folders are searched: the source tree's content, and the "content" folder beside the
        // running test program. The program's path is read from /proc, so this works on Linux.
        Engine::Assets::Initialize(
            {{content, std::filesystem::canonical("/proc/self/exe").parent_path() / "content"}, {}, {}});
        m_UsesAssets = true;
    }
    bool m_UsesAssets = false;

    /// A module manager on an object of its own, with modules on children; an empty label leaves an empty entry.
    Ref<ModuleManager> MakeManager(const std::vector<std::string>& labels) {
        Ref<Engine::GameObject> object = Engine::GameObject::Create("Modules");
        Ref<ModuleManager> manager = object->AddComponent<ModuleManager>();
        for (size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].empty()) {
                // An empty label still takes up its index, so it shifts which class the labels
                // after it receive.
                manager->modules.emplace_back();
                continue;
            }
            Ref<Engine::GameObject> child = Engine::GameObject::Create(labels[i], &object->transform());
            // Modules at odd positions are of the other class: in {"a", "b", "c"} only b is. The
            // cast gives both branches of the choice the same type.
            Ref<JournalModule> module = i % 2 ? child->AddComponent<OtherJournalModule>().As<JournalModule>()
                                              : child->AddComponent<JournalModule>();
            module->label = labels[i];
            manager->modules.push_back(module);
        }
        return manager;
    }
};

TEST_F(StartupTest, EmptyEntriesAreReportedWhenBindingAndSkippedInEveryPass) {
    Ref<ModuleManager> manager = MakeManager({"a", "", "b"});
    manager->configs = {New<ProbeSettings>().As<Engine::DataAsset>(), Ref<Engine::DataAsset>()};
    Engine::Container container;
    manager->InstallBindings(container);
    EXPECT_EQ(CountLines("ModuleManager Null module"), 1u);
    EXPECT_EQ(CountLines("ModuleManager Null config"), 1u);
    // Resolving all by the base class finds both real modules; the empty entry leaves no empty
    // result behind.
    EXPECT_EQ(container.ResolveAllOf<JournalModule>().size(), 2u);
    EXPECT_TRUE(container.Resolve<ProbeSettings>());
    EXPECT_FALSE(container.Resolve<Engine::DataAsset>()) << "a configuration asset is bound under its class alone";

    manager->Init();
    manager->DoUpdate();
    manager->OnQuit();
    manager->Dispose();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Init", "b:Init", "a:DoUpdate", "b:DoUpdate", "a:OnQuit",
                                                   "b:OnQuit", "a:Dispose", "b:Dispose"}));
    // Still one line after four more passes: the gap is reported while binding and then skipped in
    // silence.
    EXPECT_EQ(CountLines("Null module"), 1u);
}

TEST_F(StartupTest, AModuleWhoseBindingsThrowStopsTheInstallation) {
    Ref<ModuleManager> manager = MakeManager({"a", "b", "c"});
    manager->modules[1].As<JournalModule>()->failBindings = true;
    manager->configs = {New<ProbeSettings>().As<Engine::DataAsset>()};
    Engine::Container container;
    EXPECT_THROW(manager->InstallBindings(container), std::runtime_error);
    EXPECT_EQ(CountLines("bindings of b failed"), 1u);
    // Modules are bound in order and before the configurations. The failure of b therefore leaves
    // a bound, while c and the settings are never reached, and the exception goes on to the
    // caller.
    EXPECT_EQ(container.ResolveAllOf<JournalModule>().size(), 1u);
    EXPECT_FALSE(container.Resolve<ProbeSettings>());
}

TEST_F(StartupTest, StartedModulesAreSkippedAndUnstartedOnesAreNotDisposed) {
    Ref<ModuleManager> manager = MakeManager({"a", "b", "c"});
    // Without the call to the base class, c is never marked as started, although its own Init
    // runs.
    manager->modules[2].As<JournalModule>()->callBase = false;
    Engine::Container container;
    manager->InstallBindings(container);
    manager->Init();
    Journal().clear();
    manager->Init();  // all but c are started already
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c:Init"}));
    EXPECT_TRUE(manager->Get<JournalModule>());
    Journal().clear();
    manager->DoUpdate();
    manager->OnQuit();
    manager->Dispose();
    // Being unstarted keeps c only from the dispose pass; updates and the quit call still reach
    // it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:DoUpdate", "b:DoUpdate", "c:DoUpdate", "a:OnQuit", "b:OnQuit",
                                                   "c:OnQuit", "a:Dispose", "b:Dispose"}));
}

TEST_F(StartupTest, TheProjectStartsThroughItsInstallersAndDrivesModulesScenesAndHookInOrder) {
    // The hook is bound before the start, so it is already in the container when the project comes
    // up.
    Engine::Container::project().Bind(New<JournalHook>());
    std::vector<Ref<Engine::GameObject>> objects = ProjectContext::Start("framework/Project");
    ASSERT_EQ(objects.size(), 2u);
    Engine::Container& project = Engine::Container::project();
    Ref<EventAggregator> bus = project.Resolve<EventAggregator>();
    ASSERT_TRUE(bus);
    // The core and the container must share one bus, or listeners would miss what the framework
    // publishes.
    EXPECT_EQ(project.Resolve<Core>()->eventAggregator(), bus);
    EXPECT_TRUE(project.Resolve<AssetsLoader>());
    EXPECT_TRUE(project.Resolve<ProbeSettings>());
    EXPECT_TRUE(project.Resolve<OtherJournalModule>());
    Ref<SceneLoader> loader = project.Resolve<SceneLoader>();
    ASSERT_TRUE(loader);

    std::vector<std::string> initialized;
    Engine::Disposable listening = bus->Subscribe<SceneInitializedEvent>(
        [&](const Ref<SceneInitializedEvent>& event) { initialized.push_back(event->sceneName()); });
    RunFrames(1);
    // A single frame does both passes: everything is initialised first, and only then does the
    // first update run, with the hook after the modules in each pass.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first:Init", "second:Init", "hook:Init", "first:DoUpdate",
                                                   "second:DoUpdate", "hook:DoUpdate"}));

    Engine::Task<> load = loader->LoadScenesAsync({"framework/Managed Scene"});
    RunFrames(2);
    ASSERT_TRUE(load.IsSucceeded());
    // Both start-ups were launched before either had finished.
    auto at = [](const char* line) { return std::find(Journal().begin(), Journal().end(), line) - Journal().begin(); };
    // A missing line gives the journal's size as its position. This check proves that the slow
    // line is there, and the next one then proves that the quick line is there too, and earlier.
    EXPECT_LT(at("slow:InitAsync"), static_cast<long>(Journal().size()));
    EXPECT_LT(at("quick:InitAsync"), at("slow:InitAsync"));
    Journal().clear();
    // Waits for the event and not for a fixed number of frames, giving up after ten.
    for (int i = 0; i < 10 && initialized.empty(); ++i) RunFrames(1);
    EXPECT_EQ(initialized, (std::vector<std::string>{"Managed Scene"}));
    // Until the slow manager had started, nobody of the scene was updated.
    EXPECT_NE(Journal().end(), std::find(Journal().begin(), Journal().end(), "slow:started"));
    // The journal was cleared before the wait, so it covers the frames up to the event. The quick
    // manager was ready earlier but had to wait for the slow one.
    EXPECT_EQ(Journal().end(), std::find(Journal().begin(), Journal().end(), "quick:DoUpdate"));
    Journal().clear();
    RunFrames(1);
    // In a running frame the project's modules come first, then the scene's managers, and the hook
    // last.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first:DoUpdate", "second:DoUpdate", "quick:DoUpdate",
                                                   "slow:DoUpdate", "hook:DoUpdate"}));

    Journal().clear();
    Engine::SceneManager::BroadcastQuit();
    // Quitting turns the order round: the scene's managers go before the project's modules they
    // may rely on. The hook has no line here.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"quick:OnQuit", "slow:OnQuit", "first:OnQuit", "second:OnQuit"}));

    Journal().clear();
    Engine::Task<> unload = loader->DestroySceneAsync("framework/Managed Scene");
    RunFrames(1);
    EXPECT_TRUE(unload.IsSucceeded());
    ASSERT_GE(Journal().size(), 2u);
    // Only the first two lines are compared, because the frame that was run adds updates after
    // them.
    EXPECT_EQ(std::vector<std::string>(Journal().begin(), Journal().begin() + 2),
              (std::vector<std::string>{"quick:Dispose", "slow:Dispose"}));
    EXPECT_TRUE(project.Resolve<CoreManager>()->scenes().empty());
}

TEST_F(StartupTest, AFailedManagerStartLeavesTheSceneUninitialisedButDisposable) {
    ProjectContext::Start("framework/Project");
    Ref<SceneLoader> loader = Engine::Container::project().Resolve<SceneLoader>();
    Engine::Task<> load = loader->LoadScenesAsync({"framework/Failing Scene"});
    RunFrames(4);
    // The load itself succeeds: a manager that fails to start does not fault the loader's task.
    ASSERT_TRUE(load.IsSucceeded());
    // One failed manager holds back the whole scene, so the other manager, fine, gets no update
    // either.
    EXPECT_EQ(Journal().end(), std::find(Journal().begin(), Journal().end(), "fine:DoUpdate"));
    Engine::Ref<Engine::Scene> scene = SceneLoader::FindLoaded("framework/Failing Scene");
    ASSERT_TRUE(scene);
    // Unloaded directly and not through the loader, and the manager that failed to start is
    // disposed all the same.
    Engine::SceneManager::Unload(*scene);
    EXPECT_NE(Journal().end(), std::find(Journal().begin(), Journal().end(), "broken:Dispose"));
}

}  // namespace FrameworkTests

namespace FrameworkTests {

TEST_F(StartupTest, TheShippedConfigurationKeepsRecordsEnciphered) {
    UseShippedContent();
    // Started without a name, the project comes from the shipped content set up by the line
    // before.
    ProjectContext::Start();
    Engine::Container& project = Engine::Container::project();
    Engine::Ref<Tarnwick::Core::PersistenceModule> persistence = project.Resolve<Tarnwick::Core::PersistenceModule>();
    ASSERT_TRUE(persistence);
    // The container is asked for the general class; this checks which concrete class the
    // configuration put behind it.
    EXPECT_TRUE(persistence.Is<Tarnwick::Core::PersistenceModuleObfuscated>());
    EXPECT_TRUE(project.Resolve<Tarnwick::Core::ISerializationProvider>());
    EXPECT_TRUE(project.Resolve<Tarnwick::Core::SceneLoader>());
    // Modules are initialised by the first frame, not by the start itself.
    RunFrames(1);
    EXPECT_TRUE(persistence->WasInitialized());
}

TEST_F(StartupTest, TheShippedConfigurationKeepsTheRunningLogAndThreeCounters) {
    UseShippedContent();
    Engine::SceneManager::Create("Start");
    ProjectContext::Start();
    RunFrames(1);
    Engine::Container& project = Engine::Container::project();
    Engine::Ref<Tarnwick::Core::FPSModule> counters = project.Resolve<Tarnwick::Core::FPSModule>();
    ASSERT_TRUE(counters);
    EXPECT_EQ(counters->activeCounters().size(), 3u);
    EXPECT_TRUE(counters->GetCounter<Tarnwick::Core::FPSCounter>());
    ASSERT_TRUE(project.Resolve<Tarnwick::Core::LogModule>());
    Engine::Log::Info("a line for the running log");
    // The log is shut down before its file is read, so the test does not depend on when lines are
    // written out.
    Tarnwick::Core::LogModule::Shutdown();
    // A missing file reads as empty text and fails the search below, so the test ends with a plain
    // failed check.
    const std::string text = Engine::WholeFile::Read(data.path() / "log.txt").value_or("");
    EXPECT_NE(text.find("a line for the running log"), std::string::npos);
}

TEST_F(StartupTest, TheShippedConfigurationRunsTheInterfaceAndItsLanguage) {
    UseShippedContent();
    Engine::SceneManager::Create("Start");
    ProjectContext::Start();
    // The language is loaded over several frames; the next checks need that task to be finished.
    RunFrames(3);
    Engine::Container& project = Engine::Container::project();
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization =
        project.Resolve<Tarnwick::Core::LocalizationModule>();
    ASSERT_TRUE(localization);
    ASSERT_TRUE(localization->waitForInit.task().IsSucceeded());
    EXPECT_EQ(localization->currentLanguageName(), "en");
    EXPECT_EQ(localization->Localize("ID_Ok"), "OK");
    Engine::Ref<Tarnwick::Core::ITimeLocalization> times = project.Resolve<Tarnwick::Core::ITimeLocalization>();
    ASSERT_TRUE(times);
    // 90061 seconds are 86400 + 3600 + 60 + 1, or one day, one hour, one minute and one second.
    // Only the two largest units are shown.
    EXPECT_EQ(Tarnwick::Core::NumberFormatting::FormatTime(90061, *times), "1d 1h");
    EXPECT_TRUE(project.Resolve<Tarnwick::Core::GUIModule>());
    EXPECT_TRUE(project.Resolve<Tarnwick::Core::GUIEventTrackingModule>());
    // The catalogue knows the on-demand packs of the shipped table.
    EXPECT_EQ(Tarnwick::Core::OnDemandResources::OnDemandResourcesRuntime::instance().bundlesToTags().size(), 3u);
    // The whole captured log is searched, so an error from any module in the configuration fails
    // this test and is printed with it.
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with("error") || line.starts_with("exception")) << line;
}

}  // namespace FrameworkTests

namespace FrameworkTests {

TEST_F(StartupTest, ASceneUnloadedWhileItsManagersStartEndsQuietly) {
    ProjectContext::Start("framework/Project");
    Engine::Container& project = Engine::Container::project();
    std::vector<std::string> initialized;
    Engine::Disposable listening = project.Resolve<Tarnwick::Core::EventAggregator>()->Subscribe<SceneEvent>(
        [&](const Engine::Ref<SceneEvent>& event) {
            if (event.Is<SceneInitializedEvent>()) initialized.push_back(event->sceneName());
        });
    Engine::Ref<SceneLoader> loader = project.Resolve<SceneLoader>();
    // Two frames finish the load but not the start of the slow manager, so each round unloads the
    // scene in the middle of its start. Going round again checks that the same scene can be loaded
    // after such an ending.
    for (int round = 0; round < 3; ++round) {
        Engine::Task<> load = loader->LoadScenesAsync({"framework/Managed Scene"});
        RunFrames(2);
        ASSERT_TRUE(load.IsSucceeded());
        Engine::Task<> unload = loader->DestroySceneAsync("framework/Managed Scene");
        RunFrames(2);
        ASSERT_TRUE(unload.IsSucceeded());
    }
    // Further frames give a start that was left behind the time to finish and show itself, by an
    // event or in the log.
    RunFrames(5);
    EXPECT_TRUE(initialized.empty());
    EXPECT_EQ(CountLines("Dangling"), 0u);
    EXPECT_EQ(CountLines("[exception]"), 0u);
    EXPECT_EQ(CountLines("exception"), 0u);
    // Scenes that never finished starting must be forgotten as well, so none may remain in the
    // list after three rounds.
    EXPECT_TRUE(project.Resolve<CoreManager>()->scenes().empty());
}

}  // namespace FrameworkTests

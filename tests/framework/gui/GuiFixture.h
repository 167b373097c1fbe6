/*
 * Builds the test bed for the GUI: window classes that record what is done to them, an animator
 * that can hold a state machine, and a base test that starts a GUI module beside a core. SetUp
 * binds the services first, and a test then loads the menu scene, whose windows are injected from
 * them. After that a test moves time with Frame, which runs the routines and then the module's
 * update. RunFrames alone would advance animations without giving the module its pass.
 */
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/gui/localization/GameLocalization.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/tabs/GUIDialogWithTabs.h"
#include "framework/gui/tabs/GUIScreenWithTabs.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/gui/windows/GUIWidget.h"

namespace FrameworkTests {

/// Counts a window's hooks by name, and keeps one subscription of each bag alive while it can.
template <class Base>
class ProbeOf : public Base {
public:
    // Keyed by hook name. A hook that never ran has no key until a test reads it with the
    // subscript, which adds it as 0.
    std::map<std::string, int> calls;
    int backs = 0;
    bool showSubscriptionAlive() const { return m_ShowAlive; }
    bool lifeSubscriptionAlive() const { return m_LifeAlive; }

protected:
    void FirstInitialize() override {
        Base::FirstInitialize();
        ++calls["FirstInitialize"];
        m_LifeAlive = true;
        // Lowers the flag when the bag is disposed, which lets a test see when the window lets go.
        // The callback holds this, so the probe has to outlive the entry.
        this->lifeTimeDisposables().Add(Engine::Disposable([this] { m_LifeAlive = false; }));
    }
    void Initialize() override {
        Base::Initialize();
        ++calls["Initialize"];
    }
    void ConnectEvents() override {
        // Runs again on the show after a hide, so the flag tells whether the latest show still
        // holds its subscription.
        ++calls["ConnectEvents"];
        m_ShowAlive = true;
        this->disposables().Add(Engine::Disposable([this] { m_ShowAlive = false; }));
    }
    // Leaves the flag to the bag, so a test can tell this hook from the disposal itself.
    void DisconnectEvents() override { ++calls["DisconnectEvents"]; }
    void OnBack() override {
        ++backs;
        Base::OnBack();
    }

private:
    bool m_ShowAlive = false;
    bool m_LifeAlive = false;
};

class ProbeScreen : public ProbeOf<Tarnwick::Core::GUIScreen> {
public:
    static void Describe(Engine::Type<ProbeScreen>& type) {
        type.Name("FrameworkTests::ProbeScreen").Base<Tarnwick::Core::GUIScreen>();
    }
};
// A second screen class, so that a log line naming the class tells Shop from Home.
class OtherProbeScreen : public ProbeOf<Tarnwick::Core::GUIScreen> {
public:
    static void Describe(Engine::Type<OtherProbeScreen>& type) {
        type.Name("FrameworkTests::OtherProbeScreen").Base<Tarnwick::Core::GUIScreen>();
    }
};
class ProbeDialog : public ProbeOf<Tarnwick::Core::GUIDialog> {
public:
    static void Describe(Engine::Type<ProbeDialog>& type) {
        type.Name("FrameworkTests::ProbeDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};
class CatalogueDialog : public ProbeOf<Tarnwick::Core::GUIDialog> {
public:
    static void Describe(Engine::Type<CatalogueDialog>& type) {
        type.Name("FrameworkTests::CatalogueDialog").Base<Tarnwick::Core::GUIDialog>();
    }
    // Receives the menu by injection when a reference loads the window; a test compares it with
    // the menu that gave the reference.
    void Construct(Engine::Ref<Tarnwick::Core::GUIMenu> menu) { injectedMenu = std::move(menu); }
    Engine::Ref<Tarnwick::Core::GUIMenu> injectedMenu;
};
/// A window class that neither the scene nor the template list has.
class MissingDialog : public ProbeOf<Tarnwick::Core::GUIDialog> {
public:
    static void Describe(Engine::Type<MissingDialog>& type) {
        type.Name("FrameworkTests::MissingDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};
/// Reaches a tabbed window's parts by the fixture's names: "Tab 0", "Button 0"...
template <class Base, class Tab>
class TabbedProbeOf : public Base {
public:
    Engine::Ref<Tab> TabAt(int index) const { return Part<Tab>("Tab ", index); }
    Engine::Ref<Engine::Button> TabButton(int index) const { return Part<Engine::Button>("Button ", index); }

private:
    template <class T>
    Engine::Ref<T> Part(const std::string& prefix, int index) const {
        // The base is a template parameter, so the call needs this-> to be looked up late, and
        // GetComponent needs the template keyword to parse. The part must exist under that name,
        // since Find's result is used directly.
        return this->gameObject()
            .transform()
            .Find(prefix + std::to_string(index))
            ->gameObject()
            .template GetComponent<T>();
    }
};
// The using line below makes SetCurrentIndex public, so a test can choose a tab before the first
// show.
class ProbeTabbedDialog : public TabbedProbeOf<Tarnwick::Core::GUIDialogWithTabs, Tarnwick::Core::GUIDialogTab> {
public:
    static void Describe(Engine::Type<ProbeTabbedDialog>& type) {
        type.Name("FrameworkTests::ProbeTabbedDialog").Base<Tarnwick::Core::GUIDialogWithTabs>();
    }
    using GUIDialogWithTabs::SetCurrentIndex;
};
class ProbeTabbedScreen : public TabbedProbeOf<Tarnwick::Core::GUIScreenWithTabs, Tarnwick::Core::GUIScreenTab> {
public:
    static void Describe(Engine::Type<ProbeTabbedScreen>& type) {
        type.Name("FrameworkTests::ProbeTabbedScreen").Base<Tarnwick::Core::GUIScreenWithTabs>();
    }
};
class ProbeOverlay : public ProbeOf<Tarnwick::Core::GUIOverlay> {
public:
    static void Describe(Engine::Type<ProbeOverlay>& type) {
        type.Name("FrameworkTests::ProbeOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("backKey", &ProbeOverlay::backKey);
    }
    bool isIncludedInBackButtonSystem() const override { return backKey; }
    // True unless the scene data says otherwise, as it does for Toast.
    bool backKey = true;
};
class ProbeWidget : public ProbeOf<Tarnwick::Core::GUIWidget> {
public:
    static void Describe(Engine::Type<ProbeWidget>& type) {
        type.Name("FrameworkTests::ProbeWidget").Base<Tarnwick::Core::GUIWidget>();
    }
};

/// An animator that stays busy from a show until it is released, to hold a state machine.
class StuckAnimator : public Tarnwick::Core::GUIAnimator {
public:
    static void Describe(Engine::Type<StuckAnimator>& type) {
        type.Name("FrameworkTests::StuckAnimator").Base<Tarnwick::Core::GUIAnimator>();
    }
    bool isBusy() const override { return busy; }
    // Activates the object like a normal show, then stays busy with no routine behind it. A test
    // releases it by clearing busy, which leaves the object active.
    void AnimateShow() override {
        gameObject().SetActive(true);
        busy = true;
    }
    void AnimateHide() override { busy = true; }
    void EndShowAnimation() override { busy = false; }
    void EndHideAnimation() override {
        busy = false;
        gameObject().SetActive(false);
    }
    void InstantEndState(bool show) override {
        busy = false;
        gameObject().SetActive(show);
    }
    bool busy = false;
};

/// A GUI module started beside a core, and the sample menu scene loaded with its windows injected.
class GuiTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::InputSystem::Reset();
        Engine::Time::SetTimeScale(1);
        auto holder = Engine::GameObject::Create("Modules");
        core = holder->AddComponent<Tarnwick::Core::Core>();
        auto manager = holder->AddComponent<Tarnwick::Core::ModuleManager>();
        gui = holder->AddComponent<Tarnwick::Core::GUIModule>();
        gui->Construct(core);
        gui->Init(*manager);
        localization = std::make_unique<GameLocalization>(*holder, core, *manager, loop,
                                                          FixtureRoot().parent_path().parent_path() / "content");
        // These bindings have to be in place before LoadMenu, because the scene's windows are
        // injected from them.
        Engine::Container::project().Bind(localization->module);
        Engine::Container::project().Bind(gui);
        Engine::Container::project().Bind(core->eventAggregator());
        // Keeps the modules when LoadMenu loads another scene.
        Engine::SceneManager::DontDestroyOnLoad(*holder);
    }
    void TearDown() override {
        // The module goes first, while the core and the localization still exist. Localization is
        // reset by hand because the member would otherwise live on past the base TearDown.
        gui->Dispose();
        localization.reset();
        Engine::Time::SetTimeScale(1);
        Engine::InputSystem::Reset();
        FrameworkTest::TearDown();
    }
    // A failed ASSERT leaves just this function, so the test body goes on after a failed load. The
    // message is the last log line, if there is one.
    void LoadMenu() { ASSERT_TRUE(Engine::SceneManager::Load("gui/Windows")) << (lines.empty() ? "" : lines.back()); }
    /// The game's content beside the fixtures: its prefabs, presets and the assets made at build time.
    void UseGameContent() {
        Engine::ResourceIndex::SetRoots({FixtureRoot(), FixtureRoot().parent_path().parent_path() / "content"});
        // Built assets are looked for beside the test binary, whatever the working directory is.
        Engine::Assets::Initialize({{std::filesystem::canonical("/proc/self/exe").parent_path() / "content"}, {}, {}});
        // Drops prefabs read under the earlier roots, so that the next request looks in the new
        // ones.
        Engine::SceneFile::ForgetPrefabs();
    }
    /// One frame of the game: the frame's routines, then the module's pass.
    void Frame(float step = 0.02f) {
        // The routines go first, so the module sees in the same frame that an animator has
        // finished.
        RunFrames(1, step);
        gui->DoUpdate();
    }
    void Frames(int count, float step = 0.02f) {
        for (int i = 0; i < count; ++i) Frame(step);
    }
    // No frame time passes here, so running animations stay where they are. The module updates
    // between key down and key up so that it sees the press, and the release lets the next call
    // count as a new one.
    void PressBack() {
        Engine::InputSystem::Inject(Engine::InputEvent::ForKey(Engine::InputEvent::Kind::KeyDown, Engine::Key::Escape));
        Engine::InputSystem::Update();
        gui->DoUpdate();
        Engine::InputSystem::Inject(Engine::InputEvent::ForKey(Engine::InputEvent::Kind::KeyUp, Engine::Key::Escape));
        Engine::InputSystem::Update();
    }
    // Finds hidden windows as well as shown ones. A name that is not under Menu gives an empty Ref
    // instead of a failure.
    template <class T>
    Engine::Ref<T> Window(const std::string& name) const {
        auto object = Engine::GameObject::Find("Menu/" + name);
        return object ? object->GetComponent<T>() : Engine::Ref<T>();
    }
    // Lists the stack from the bottom up: showing A and then B gives Dialog A, Dialog B. An entry
    // whose dialog is destroyed but not yet removed reads as dead.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const auto& dialog : gui->visibleDialogs)
            names.push_back(dialog ? dialog.get()->gameObject().name() : "dead");
        return names;
    }

    Engine::Ref<Tarnwick::Core::Core> core;
    Engine::Ref<Tarnwick::Core::GUIModule> gui;
    std::unique_ptr<GameLocalization> localization;
};

}  // namespace FrameworkTests

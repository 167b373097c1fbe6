/*
 * Loads the sample GUI scene, opens a screen and three dialogs one after another, and writes the
 * final picture as a PNG. SetUp swaps the content roots and wires a GUIModule by hand; Play then
 * drives that module frame by frame. The content roots, the project container and the prefab,
 * style and definition caches are shared by the whole process, so TearDown puts them back or
 * empties them.
 */
#include <filesystem>

#include "GuiFixture.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderFixture.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;

/// Draws the sample menu with the shared window templates, for people to look at.
class GuiSampleShotTest : public Engine::UiRenderTest {
protected:
    void SetUp() override {
        UiRenderTest::SetUp();
        // The sample scene has a Canvas of its own, which Window looks up by path, so the
        // fixture's canvas is removed at once.
        Engine::Destroy(*canvasObject);
        Engine::DestroyPending();
        m_Roots = Engine::ResourceIndex::roots();
        const std::filesystem::path source = BuildFolder().parent_path().parent_path();
        Engine::ResourceIndex::SetRoots({source / "tests/content", source / "content"});
        // Prefabs, styles and definitions cached under the old roots could otherwise be used for
        // the sample.
        Forget();
        Engine::Container::project().UnbindAll();
        auto holder = Engine::GameObject::Create("Modules");
        core = holder->AddComponent<Core>();
        gui = holder->AddComponent<GUIModule>();
        gui->Construct(core);
        gui->Init(*holder->AddComponent<ModuleManager>());
        Engine::Container::project().Bind(gui);
        Engine::Container::project().Bind(core->eventAggregator());
    }
    void TearDown() override {
        gui->Dispose();
        Engine::Time::SetTimeScale(1);
        UiRenderTest::TearDown();
        Engine::Container::project().UnbindAll();
        Forget();
        Engine::ResourceIndex::SetRoots(m_Roots);
    }
    static void Forget() {
        Engine::SceneFile::ForgetPrefabs();
        Engine::ContentReader::ForgetStyles();
        Engine::DefinitionAssets::Forget();
    }
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // One engine frame, then one module update, so the module sees the state that the
            // frame left.
            Frames(1);
            gui->DoUpdate();
        }
    }
    template <class T>
    Engine::Ref<T> Window(const std::string& name) const {
        return Engine::GameObject::Find("Canvas/Menu/" + name)->GetComponent<T>();
    }

    Engine::Ref<Core> core;
    Engine::Ref<GUIModule> gui;

private:
    std::vector<std::filesystem::path> m_Roots;
};

TEST_F(GuiSampleShotTest, AScreenWithItsBarAndThreeDialogsOfWhichTheTopTwoDraw) {
    ASSERT_TRUE(Engine::SceneManager::Load("gui/Sample")) << (errors.empty() ? "" : errors.front());
    // Everything opens with the game's clock stopped.
    Engine::Time::SetTimeScale(0);
    gui->ShowScreen(Window<GUIScreen>("Home"));
    gui->ShowDialog(Window<GUIDialog>("Rewards"));
    Play(20);
    gui->ShowDialog(Window<GUIDialog>("Mission"));
    Play(20);
    gui->ShowDialog(Window<GUIDialog>("Confirm"));
    Play(20);
    ASSERT_TRUE(gui->isScreenStateMachineInIdleState());
    ASSERT_TRUE(gui->isDialogInIdleState());
    EXPECT_EQ(Window<GUIScreen>("Home"), gui->currentScreen());
    EXPECT_TRUE(Window<GUIWidget>("Top Bar")->gameObject().activeSelf());
    // Rewards lies under Mission and Confirm, so it is the one not drawn, and its Canvas component
    // is off as well.
    EXPECT_FALSE(Window<GUIDialog>("Rewards")->isRendering());
    EXPECT_FALSE(Window<GUIDialog>("Rewards")->GetComponent<Engine::Canvas>()->enabled());
    Draw().WritePng((ShotsFolder() / "gui-sample.png").string());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace FrameworkTests

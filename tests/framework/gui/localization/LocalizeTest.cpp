/*
 * Checks when a label translates, where it finds its module and when it raises its event. The
 * fixture starts a module and hands it to a picker on the canvas, which labels below reach through
 * their parents. A label first translates on a frame, so tests add labels, run one frame and then
 * read the text, the dirty flag and the shared counter.
 */
#include "LocalizationFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationReferencePicker.h"
#include "framework/gui/localization/Localize.h"
#include "framework/gui/windows/GUIWindow.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::Ref;

/// A scene canvas whose texts get the module from a picker at its root.
class LocalizeTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        module = StartModule();
        root = Engine::GameObject::Create("Canvas");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<LocalizationReferencePicker>()->Construct(module);
    }
    // The handler is attached before any frame runs, so the first translation is counted too. All
    // labels of a test add to the same counter.
    Ref<Localize> AddLabel(Engine::GameObject& parent, const std::string& id, bool withText = true) {
        auto label = Engine::GameObject::Create("Label");
        label->AddComponent<Engine::RectTransform>();
        label->transform().SetParent(&parent.transform(), false);
        if (withText) label->AddComponent<Engine::Text>()->SetText("authored");
        auto localize = label->AddComponent<Localize>();
        localize->SetId(id);
        localize->Localized.Add(localize.get(), [this] { ++localized; });
        return localize;
    }
    std::string TextOf(const Ref<Localize>& localize) const { return localize->GetComponent<Engine::Text>()->text(); }
    // The result is read only once the change is done. A failed assertion here leaves just this
    // helper; the calling test goes on.
    void ChangeTo(const std::string& name) {
        Engine::Task<bool> change = module->ChangeLanguageAsync(module->GetLanguageByName(name), true);
        RunUntil([&] { return change.IsDone(); });
        ASSERT_TRUE(change.Result());
    }

    Ref<LocalizationModule> module;
    Ref<Engine::GameObject> root;
    int localized = 0;
};

TEST_F(LocalizeTest, TranslatesAtStartAndOnEveryLanguageChange) {
    auto label = AddLabel(*root, "ID_Hello");
    EXPECT_EQ(TextOf(label), "authored");  // nothing before its start
    RunFrames(1);
    EXPECT_EQ(TextOf(label), "Hello");
    EXPECT_EQ(label->localization(), module);
    ChangeTo("de");
    EXPECT_EQ(TextOf(label), "Hallo");
    // One event at the start and one for the change to German.
    EXPECT_EQ(localized, 2);
}

TEST_F(LocalizeTest, InactiveTextTranslatesWhenShownAgain) {
    auto panel = Engine::GameObject::Create("Panel");
    panel->AddComponent<Engine::RectTransform>();
    panel->transform().SetParent(&root->transform(), false);
    auto label = AddLabel(*panel, "ID_Hello");
    RunFrames(1);
    panel->SetActive(false);
    ChangeTo("de");
    // The change has only marked the hidden label dirty; showing the panel then translates it at
    // once, with no frame in between.
    EXPECT_EQ(TextOf(label), "Hello");
    EXPECT_TRUE(label->dirty());
    panel->SetActive(true);
    EXPECT_EQ(TextOf(label), "Hallo");
    EXPECT_FALSE(label->dirty());
}

TEST_F(LocalizeTest, WithoutModuleOrTextTheEventsStillCome) {
    auto loose = Engine::GameObject::Create("Loose");
    loose->AddComponent<Engine::RectTransform>();
    auto orphan = AddLabel(*loose, "ID_Hello");
    auto bare = AddLabel(*root, "ID_Hello", false);
    RunFrames(1);
    EXPECT_EQ(TextOf(orphan), "authored");
    EXPECT_EQ(CountLines("#Localize# Component Label is missing GUIWindow or LocalizationReferencePicker in parents."),
              1u);
    // Two labels, two events: one lacks a module, the other a text.
    EXPECT_EQ(localized, 2);
    bare->SetDirty();
    bare->gameObject().SetActive(false);
    bare->gameObject().SetActive(true);
    EXPECT_EQ(localized, 2);  // never started with a text, so enabling does not translate
    ChangeTo("de");
    EXPECT_EQ(localized, 3);  // the bare one still hears the module
}

TEST_F(LocalizeTest, AWindowWinsOverAPickerAboveIt) {
    auto window = Engine::GameObject::Create("Window");
    window->AddComponent<Engine::RectTransform>();
    window->transform().SetParent(&root->transform(), false);
    window->AddComponent<GUIWindow>();  // its module is not set
    auto label = AddLabel(*window, "ID_Hello");
    RunFrames(1);
    // The search stops at the nearer window although it has no module, so the picker above is not
    // used.
    EXPECT_FALSE(label->localization());
    EXPECT_EQ(TextOf(label), "authored");
}

}  // namespace FrameworkTests

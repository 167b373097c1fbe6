/*
 * Checks the two records kept of button use. The tracking module, updated by hand, adds a line to
 * its history when the pointer is released while an object inside a window is selected.
 * GUIEventButtonClick instead reacts to the button's own click event and writes a debug line,
 * which the fixture's log listener gathers in clicks. SetUp builds one button inside a dialog and
 * one outside, so both records meet both cases.
 */
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFixture.h"
#include "framework/gui/tools/GUIEventButtonClick.h"
#include "framework/gui/tools/GUIEventTrackingModule.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
using Tarnwick::Core::GUIDialog;
using Tarnwick::Core::GUIEventButtonClick;
using Tarnwick::Core::GUIEventTrackingModule;

/// A shop dialog with a buy button, a loose button outside every window, the tracking module and the debug lines
/// it logs.
class ClickTrackingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Input state is global, so it is cleared before and after each test.
        InputSystem::Reset();
        // The listener captures this fixture, so TearDown has to remove it by the kept handle
        // before the fixture is gone.
        m_Lines = Log::Listen([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Debug && line.find("was clicked") != std::string_view::npos)
                clicks.emplace_back(line);
        });
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        module = GameObject::Create("Tracking")->AddComponent<GUIEventTrackingModule>();
        Ref<RectTransform> dialog = Box("ShopDialog", {600, 600});
        dialog->gameObject().AddComponent<GUIDialog>();
        buy = Box("BuyButton", {200, 80}, &dialog->gameObject())->gameObject().AddComponent<Button>();
        loose = Box("Loose", {200, 80})->gameObject().AddComponent<Button>();
    }
    void TearDown() override {
        Log::Unlisten(m_Lines);
        InputSystem::Reset();
        UiTest::TearDown();
    }
    /// The player lets go of the pointer with `selected` selected.
    void Release(GameObject& selected) {
        // The selection decides which button is reported; the pointer position is the same for
        // both buttons. Press and release get an update each, and the module runs straight after
        // the second one, while the release is still current.
        events->SetSelected(&selected);
        InputSystem::Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {10, 10}));
        InputSystem::Update();
        InputSystem::Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, {10, 10}));
        InputSystem::Update();
        module->DoUpdate();
    }

    Ref<EventSystem> events;
    Ref<GUIEventTrackingModule> module;
    Ref<Button> buy, loose;
    std::vector<std::string> clicks;

private:
    int m_Lines = 0;
};

TEST_F(ClickTrackingTest, ReleasesInsideWindowsMakeANumberedHistory) {
    EXPECT_EQ(module->GetHistory(), "");
    Release(buy->gameObject());
    Release(buy->gameObject());
    Release(loose->gameObject());  // outside every window
    // Names appear in upper case, and the loose button neither adds a line nor uses up a number.
    EXPECT_EQ(module->GetHistory(), "1. BUYBUTTON in SHOPDIALOG\n2. BUYBUTTON in SHOPDIALOG\n");
    events->SetSelected(&buy->gameObject());
    InputSystem::Update();
    module->DoUpdate();  // no release this frame
    // Each line has 27 characters with its line break, so 54 means still two entries.
    EXPECT_EQ(module->GetHistory().size(), 54u);
    module->ClearHistory();
    EXPECT_EQ(module->GetHistory(), "");
}

TEST_F(ClickTrackingTest, ButtonClicksAreLoggedWithTheWindowsClass) {
    buy->gameObject().AddComponent<GUIEventButtonClick>()->Construct(module);
    loose->gameObject().AddComponent<GUIEventButtonClick>()->Construct(module);
    Ref<Button> silent = Box("Silent", {10, 10})->gameObject().AddComponent<Button>();
    silent->gameObject().AddComponent<GUIEventButtonClick>();  // no module: reports nothing
    Frames(1);
    // Raising the event directly needs neither input nor a selection, so the module's history
    // plays no part here.
    buy->onClick.Raise();
    loose->onClick.Raise();
    silent->onClick.Raise();
    // Stops the test before the indexing below if a line is missing; a third line would mean the
    // silent button had reported.
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_NE(clicks[0].find("Button \"BuyButton\" from \"Tarnwick::Core::GUIDialog\" was clicked"), std::string::npos);
    EXPECT_NE(clicks[1].find("Button \"Loose\" from \"no gui parent\" was clicked"), std::string::npos);
    // The button goes while its click component is still attached, so that component's removal
    // runs inside the test.
    Destroy(buy->gameObject());
    DestroyPending();
}

}  // namespace Engine

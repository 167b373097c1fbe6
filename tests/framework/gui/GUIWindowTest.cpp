/*
 * Follows windows through showing and hiding: filled and subscribed on show, cleared and
 * unsubscribed on hide, filled again when the language changes. The probes count the hooks that
 * ran, and subscriptions on the core's event bus record what the windows announced. Other tests
 * cover the sibling order of widgets, references that find or load a window, and the tabs inside
 * dialogs and screens. Calls such as DoShow go through a cast to the interface, which reaches a
 * window without the module and its state machines.
 */
#include "GuiFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LanguageChangedEvent.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GuiWindowEvents.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;

namespace {

std::string TextAt(const Engine::Ref<GUIWindow>& window, const std::string& child) {
    return window->transform().Find(child)->gameObject().GetComponent<Engine::Text>()->text();
}

}  // namespace

TEST_F(GuiTest, AWindowFillsAndSubscribesWhenShownAndLetsGoWhenHidden) {
    LoadMenu();
    std::vector<std::string> events;
    auto& bus = *core->eventAggregator();
    // Declared after events, and so destroyed before the vector that its handlers write to.
    Engine::DisposableBag subscriptions;
    subscriptions.Add(bus.Subscribe<GuiWindowShownEvent>([&](const Engine::Ref<GuiWindowShownEvent>& e) {
        events.push_back("shown " + e->window->gameObject().name());
    }));
    subscriptions.Add(bus.Subscribe<GuiWindowHiddenEvent>([&](const Engine::Ref<GuiWindowHiddenEvent>& e) {
        events.push_back("hidden " + e->window->gameObject().name());
    }));
    auto dialog = Window<ProbeDialog>("Dialog A");

    gui->ShowDialog(dialog);
    // Comparing the whole map also proves that DisconnectEvents has not run. This has to come
    // before reads with the subscript, which add a missing key with the value 0.
    EXPECT_EQ((std::map<std::string, int>{{"ConnectEvents", 1}, {"FirstInitialize", 1}, {"Initialize", 1}}),
              dialog->calls);
    EXPECT_TRUE(dialog->showSubscriptionAlive());
    Frames(12);
    // Shows a window that is already up: its contents are filled again and the bus hears a second
    // shown event, but the subscriptions are not made twice.
    static_cast<IGuiWindow&>(*dialog).DoShow();
    EXPECT_EQ(2, dialog->calls["Initialize"]) << "a shown window is filled again";
    EXPECT_EQ(1, dialog->calls["ConnectEvents"]);

    gui->HideDialog(dialog);
    Frames(12);
    EXPECT_EQ(1, dialog->calls["DisconnectEvents"]);
    EXPECT_FALSE(dialog->showSubscriptionAlive());
    // The hide disposes what was added for the show; what was added for the window's life stays
    // until the object is destroyed.
    EXPECT_TRUE(dialog->lifeSubscriptionAlive());
    EXPECT_EQ("", TextAt(dialog, "Value"));
    EXPECT_EQ("", TextAt(dialog, "Title"));

    gui->ShowDialog(dialog);
    EXPECT_EQ("Hello", TextAt(dialog, "Title")) << "a fixed label fills itself again";
    EXPECT_EQ(1, dialog->calls["FirstInitialize"]);
    EXPECT_EQ((std::vector<std::string>{"shown Dialog A", "shown Dialog A", "hidden Dialog A", "shown Dialog A"}),
              events);

    Frames(12);
    gui->HideDialog(dialog);
    // Taken as a raw pointer because the window is read after its destruction. It must not be used
    // past DestroyPending.
    ProbeDialog* gone = dialog.get();
    Engine::DestroyImmediate(dialog->gameObject());
    // Until the end of the frame a destroyed window is still there to ask.
    EXPECT_FALSE(gone->lifeSubscriptionAlive());
    EXPECT_FALSE(gone->isBusy()) << "a destroyed window is never busy, even in mid-hide";
    Engine::DestroyPending();
}

TEST_F(GuiTest, ALanguageChangeFillsEveryShownWindowAgain) {
    LoadMenu();
    auto home = Window<ProbeScreen>("Home");
    auto dialog = Window<ProbeDialog>("Dialog A");
    auto bar = Window<ProbeWidget>("Top Bar");
    gui->ShowScreen(home);
    gui->ShowDialog(dialog);
    Frames(12);
    core->eventAggregator()->Publish(Engine::New<LanguageChangedEvent>("de"));
    EXPECT_EQ(1u, CountLines("GuiModule Language changed to \"de\" - re-translate gui"));
    // One fill came from the show and one from the event. No frame runs after Publish, so the
    // refill happens inside it.
    for (int calls : {home->calls["Initialize"], dialog->calls["Initialize"], bar->calls["Initialize"]})
        EXPECT_EQ(2, calls);
}

TEST_F(GuiTest, HidingAHiddenWindowWarnsAndStillTellsTheBus) {
    LoadMenu();
    int hidden = 0;
    auto subscription = core->eventAggregator()->Subscribe<GuiWindowHiddenEvent>(
        [&](const Engine::Ref<GuiWindowHiddenEvent>&) { ++hidden; });
    // Home was never shown. The warning does not cut the hide short: the hidden event still goes
    // out, and no animation is left running.
    static_cast<IGuiWindow&>(*Window<ProbeScreen>("Home")).DoHide();
    EXPECT_EQ(1u, CountLines("Trying to hide ProbeScreen that is already hidden"));
    EXPECT_EQ(1, hidden);
    EXPECT_FALSE(Window<ProbeScreen>("Home")->isBusy());
}

TEST_F(GuiTest, AWidgetPlacesItselfAfterScreensAndLowerWidgetsAndBeforeDialogs) {
    auto root = Engine::Instantiate(*Engine::SceneFile::Prefab("gui/Siblings"));
    auto place = [&](const std::string& name) {
        auto widget = root->transform().Find(name)->gameObject().GetComponent<GUIWidget>();
        widget->SetAsCorrectSibling();
        return widget->transform().GetSiblingIndex();
    };
    EXPECT_EQ(2u, place("Widget 2")) << "between the widgets of order 1 and 3";
    // Both calls work on one root, so this index counts the siblings as the first call left them.
    EXPECT_EQ(4u, place("Widget 5")) << "just before the dialog";
}

TEST_F(GuiTest, ReferencesFindSceneWindowsLateAndLoadCatalogueWindowsOnlyWhenAsked) {
    LoadMenu();
    auto menu = Engine::GameObject::Find("Menu")->GetComponent<GUIMenu>();
    auto first = menu->Reference<ProbeDialog>();
    // The two references are separate objects but find the same window, because the scene already
    // holds it. The catalogue window below is loaded once per reference instead.
    auto second = menu->Reference<ProbeDialog>();
    EXPECT_NE(first, second) << "a fresh reference per request";
    EXPECT_EQ(Window<ProbeDialog>("Dialog A"), first->Value());
    EXPECT_EQ(first->Value(), second->Value());

    auto loading = menu->Reference<CatalogueDialog>();
    auto other = menu->Reference<CatalogueDialog>();
    EXPECT_FALSE(loading->Value()) << "reading a value never loads";
    // The first request loads the window, puts it under the menu and injects it. A later request
    // on the same reference returns that same window.
    auto loaded = loading->GetValueAsync().Result();
    ASSERT_TRUE(loaded) << ::testing::PrintToString(lines);
    EXPECT_EQ(menu, loaded->injectedMenu);
    EXPECT_EQ(&menu->transform(), loaded->transform().parent());
    EXPECT_FALSE(other->Value()) << "a loaded window is held by its reference alone";
    EXPECT_NE(loaded, other->GetValueAsync().Result());
    EXPECT_EQ(loaded, loading->GetValueAsync().Result());

    // Both ways of asking end in an empty result rather than a failure, and the two log lines tell
    // which lookup came up empty.
    EXPECT_FALSE(menu->Reference<MissingDialog>()->GetValueAsync().Result());
    EXPECT_EQ(1u, CountLines("Window MissingDialog is not in addressable assets"));
    EXPECT_FALSE(menu->GetExistingWindow(typeid(MissingDialog)));
    EXPECT_EQ(1u, CountLines("Window MissingDialog was not found in scene"));
}

TEST_F(GuiTest, ATabbedDialogOpensOnItsLimitedDefaultAndRemembersItsTab) {
    LoadMenu();
    auto tabbed = Window<ProbeTabbedDialog>("Tabbed");
    gui->ShowDialog(tabbed);
    // Three tabs have the indices 0 to 2, so 5 is cut to 2.
    EXPECT_EQ(2, tabbed->currentIndex()) << "a default of 5 with three tabs";
    EXPECT_TRUE(tabbed->TabAt(2)->gameObject().activeSelf());
    EXPECT_FALSE(tabbed->TabAt(0)->gameObject().activeSelf());
    Frames(12);

    tabbed->TabButton(0)->onClick.Raise();
    // The index changes inside the click, while the old tab goes on hiding over the next frames.
    EXPECT_EQ(0, tabbed->currentIndex());
    EXPECT_TRUE(tabbed->TabAt(2)->isBusy());
    Frames(12);
    EXPECT_FALSE(tabbed->TabAt(2)->gameObject().activeSelf());
    tabbed->TabButton(0)->onClick.Raise();
    EXPECT_TRUE(tabbed->TabAt(0)->gameObject().activeSelf()) << "the current tab hides and shows again";

    gui->HideDialog(tabbed);
    Frames(12);
    gui->ShowDialog(tabbed);
    // The tab chosen on the last visit wins over the default, which would give 2.
    EXPECT_EQ(0, tabbed->currentIndex());
    EXPECT_TRUE(tabbed->TabAt(0)->gameObject().activeSelf());

    static_cast<IGuiDialog&>(*tabbed).DoStopRendering();
    // Tab 1 is not the current tab, so the stop reaches tabs beyond the one on display.
    EXPECT_FALSE(tabbed->TabAt(1)->isRendering);
    static_cast<IGuiWindow&>(*tabbed->TabAt(0)).DoBack();
    EXPECT_EQ(1u, CountLines("DoBack for DialogTab is not supported"));
}

TEST_F(GuiTest, AScreenTabTellsTheBusWhenItHidesAndEndsWithItsScreen) {
    LoadMenu();
    auto armory = Window<ProbeTabbedScreen>("Armory");
    std::vector<GUIScreenTab*> hidden;
    auto subscription = core->eventAggregator()->Subscribe<GuiScreenTabHiddenEvent>(
        [&](const Engine::Ref<GuiScreenTabHiddenEvent>& e) { hidden.push_back(e->tab.get()); });
    gui->ShowScreen(armory);
    // The limit works at the lower end too: -1 becomes 0.
    EXPECT_EQ(0, armory->currentIndex()) << "a default of -1";
    EXPECT_TRUE(armory->TabAt(0)->isBusy());
    gui->FastForwardShowScreen();
    EXPECT_FALSE(armory->TabAt(0)->isBusy()) << "the current tab's show ends with its screen's";
    armory->TabButton(1)->onClick.Raise();
    // The event carries the tab that is leaving and goes out inside the click, before a frame has
    // run.
    EXPECT_EQ(std::vector<GUIScreenTab*>{armory->TabAt(0).get()}, hidden);
    EXPECT_EQ(1, armory->currentIndex());
}

TEST_F(GuiTest, ATabChosenBeforeTheFirstShowWins) {
    LoadMenu();
    auto tabbed = Window<ProbeTabbedDialog>("Tabbed");
    // Left to its default, the first show would open tab 2; a choice made earlier has to survive
    // that show.
    tabbed->SetCurrentIndex(1);
    gui->ShowDialog(tabbed);
    EXPECT_EQ(1, tabbed->currentIndex());
    EXPECT_TRUE(tabbed->TabAt(1)->gameObject().activeSelf());
}

}  // namespace FrameworkTests

/*
 * Loads the menu/Hub scene under GoogleTest and checks which screen, dialog, badge or overlay a
 * request ends on. MenuRoutes builds the unlock and badge managers, binds them in the project
 * container and only then loads the scene, so that the menu's injection finds them. MenuStart adds
 * the launcher, notifications and screen cache through BindServices, ahead of that same load. The
 * tests then push something in, such as a direct call, a published event, a tap or the back key,
 * run frames until the change has settled, and compare the current screen with the log captured in
 * lines.
 */
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/scenes/Scene.h"
#include "framework/gui/GuiFixture.h"
#include "framework/server/notifications/INotificationService.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/badges/CampaignGuiNotifications.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModeUnlockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/shell/LoadingOverlay.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/menu/shell/WaitingOverlay.h"
#include "game/menu/shell/WaitingPointGui.h"
#include "game/model/energy/EnergyManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/offline/OfflineEvents.h"
#include "game/start/launcher/GameLauncher.h"
#include "game/start/login/RelogEvent.h"

namespace FrameworkTests {

using GameMode = Kelvo::GameModesGui::GameMode;

/// The menu with its hub and a shop screen of a test class, nothing else of the game.
class MenuRoutes : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The hub's quit question is the game's own confirm dialog.
        UseGameContent();
        unlocks = Engine::New<Kelvo::GameModesUnlockManager>();
        auto sceneObject = Engine::GameObject::Create("Managers");
        // The object stays inactive for the whole test; TearDown wakes it just before destroying
        // it.
        sceneObject->SetActive(false);  // its manager is started by hand
        scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        unlocks->GameManager::Construct(scene, core->eventAggregator());
        unlocks->Construct({}, {}, {});
        // No frame has run since the manager was built, so this demands that InitAsync completes
        // inside the call. The same holds for the badges below, and both are therefore ready
        // before the scene loads.
        EXPECT_TRUE(unlocks->InitAsync().IsDone());
        Engine::Container::project().Bind(unlocks);
        badges = Engine::New<Kelvo::GuiNotificationManager>();
        badges->GameManager::Construct(scene, core->eventAggregator());
        // The badges are derived from the unlocks, so the unlock manager has to exist and be
        // initialised before it is handed over here.
        badges->Construct({}, {}, Engine::Optional<Engine::Ref<Kelvo::GameModesUnlockManager>>{unlocks});
        EXPECT_TRUE(badges->InitAsync().IsDone());
        Engine::Container::project().Bind(badges);
        // Called from SetUp and not from a constructor, so an override in a derived fixture does
        // run. It has to precede the load: the menu is injected from what the container holds at
        // that point.
        BindServices();
        // A failed load ends SetUp here with the last logged line as the message. GoogleTest then
        // skips the test body but still runs TearDown, which touches neither menu nor hub.
        ASSERT_TRUE(Engine::SceneManager::Load("menu/Hub")) << (lines.empty() ? "" : lines.back());
        menu = Engine::GameObject::Find("Menu")->GetComponent<Kelvo::Menu>();
        hub = Window<Kelvo::GameModesScreen>("Hub");
        Frames(2);
    }
    void TearDown() override {
        // Disposed first, while the scene and the event aggregator it was constructed with still
        // exist.
        badges->Dispose();
        // Woken and destroyed at once, the scene lets go of the manager it was given.
        scene->gameObject().SetActive(true);
        Engine::DestroyImmediate(scene->gameObject());
        GuiTest::TearDown();
    }
    /// What the menu finds beside the unlocks and the badges when it is injected.
    virtual void BindServices() {}
    // With no screen up this yields "none", so a comparison fails with a readable value instead of
    // dereferencing null.
    std::string Current() const { return gui->currentScreen() ? gui->currentScreen()->gameObject().name() : "none"; }

    // menu and hub are filled in after the scene has loaded, so they are still null while
    // BindServices runs.
    Engine::Ref<Kelvo::Menu> menu;
    Engine::Ref<Kelvo::GameModesScreen> hub;
    Engine::Ref<Kelvo::GameModesUnlockManager> unlocks;
    Engine::Ref<Kelvo::GuiNotificationManager> badges;
    Engine::Ref<Tarnwick::Core::Scene> scene;
};

// Five keys go through OpenScreenForKey. None of them leads to a screen that can be shown here, so
// each has to end on the hub with exactly one explanatory line. The closing request for the shop
// shows that a screen which does exist is really opened, and that the hub is not simply the answer
// to everything.
TEST_F(MenuRoutes, ANotificationsKeyOpensItsScreenAndAnythingElseFallsBackToTheHubWithALine) {
    struct Case {
        std::string data;
        std::string line;
    };
    // The event key carries a value after the bar, yet its line does not mention it: the part
    // before the bar picks the route. The last line quotes the prefix that matched nothing.
    const Case cases[] = {
        {"campaign", "Menu: the screen Kelvo::CampaignScreen is not built yet; showing the game modes"},
        {"raids", "OpenCorrectScreen Raids are locked ATM."},
        {"event|spring-42", "OpenCorrectScreen Regular events are locked ATM."},
        {"powerfight", "Power Fight not available, because player is not in Alliance."},
        {"nonsense", "OpenCorrectScreen did not found prefix nonsense in switch"},
    };
    for (const Case& c : cases) {
        // Cleared per case, so the count of one below covers this key alone and not the lines of
        // the keys before it.
        lines.clear();
        menu->OpenScreenForKey(c.data);
        // An idle state machine means the key started no screen change, so the hub is asked for
        // explicitly; when a change is already running, a second request is not made.
        if (gui->isScreenStateMachineInIdleState()) menu->ShowGameModesScreen();
        Frames(30);
        EXPECT_EQ(Current(), "Hub") << c.data;
        EXPECT_EQ(CountLines(c.line), 1u) << c.data;
    }
    // Screens are requested by their registered type name, while Current() reports the name of the
    // game object, hence the two different strings.
    menu->ShowScreenNamed("FrameworkTests::OtherProbeScreen");
    Frames(30);
    EXPECT_EQ(Current(), "Shop");
}

TEST_F(MenuRoutes, AnEndWithoutAScreenOfItsOwnShowsTheHubAndHoldsTheEndScreensBackUntilItIsIn) {
    // This manager is built by hand rather than found in the scene, so the test has to call
    // Construct and later DoUpdate itself.
    auto endScreens = Engine::GameObject::Create("End Screens")->AddComponent<Kelvo::EndScreensGuiManager>();
    endScreens->Construct(gui, Engine::Optional<Engine::Ref<Kelvo::Menu>>{menu});
    EXPECT_TRUE(endScreens->canAnimate());
    endScreens->ShowEndScreen(Engine::New<Kelvo::CampaignMission>(1, true));
    EXPECT_FALSE(endScreens->canAnimate());
    // canAnimate is polled after each frame because the hub needs several frames to come in. The
    // limit of 30 makes a hub that never settles fail the check below instead of looping forever.
    for (int i = 0; i < 30 && !endScreens->canAnimate(); ++i) {
        Frame();
        endScreens->DoUpdate();
    }
    EXPECT_TRUE(endScreens->canAnimate());
    EXPECT_EQ(Current(), "Hub");
    // Neither a missing screen nor the hub counts as an end screen, and a null argument to
    // GetScreenClass falls back to the campaign's class name.
    EXPECT_FALSE(Kelvo::EndScreensGuiManager::IsEndScreen(nullptr));
    EXPECT_FALSE(Kelvo::EndScreensGuiManager::IsEndScreen(hub.get()));
    EXPECT_EQ(Kelvo::EndScreensGuiManager::GetScreenClass(nullptr), "Kelvo::CampaignScreen");
}

// Checks the layout in three stages: where the rows land, which offset each mode is given, and how
// an offset becomes a scroll position. The expected figures are whole numbers that a float holds
// exactly, so plain equality is enough.
TEST_F(MenuRoutes, TheHubStacksItsRowsAndScrollsAModesRowToTheMiddleOfTheView) {
    hub->ShowScreenScrolledTo(GameMode::Multiplayer);
    Frames(30);
    auto rect = [](const std::string& name) {
        return Engine::GameObject::Find("Menu/Hub/View/" + name)->GetComponent<Engine::RectTransform>();
    };
    // Without a locked-features manager the social links count as locked: hidden, and not counted.
    EXPECT_EQ(rect("Content/Row1")->anchoredPosition().y, -122);
    EXPECT_EQ(rect("Content/Row2")->anchoredPosition().y, -1022);
    EXPECT_EQ(rect("Content/Row4")->anchoredPosition().y, -1632);
    EXPECT_FALSE(rect("Content/Row5")->gameObject().activeSelf());
    // The content is 1978 high and at most 58 can be scrolled, which makes the view 1920. Versus
    // sits at 1792; centring it would take 1792 - 960 = 832, and that is cut down to 58.
    EXPECT_EQ(rect("Content")->sizeDelta().y, 1978);
    // Versus's row is centred as far as the list allows: its content is only 58 taller than the view.
    EXPECT_EQ(rect("Content")->anchoredPosition().y, 58);

    // An offset points into the row and not at its top edge: Row1 starts at 122 and the campaign's
    // offset is 572, which is 450 further down, half of the 900 between Row1 and Row2. Titan and
    // HolidayArena get 0, which scrolls to the top.
    const std::pair<GameMode, float> offsets[] = {
        {GameMode::NormalMode, 572},   {GameMode::Raid, 572}, {GameMode::Arena, 1172},    {GameMode::DailyOp, 1477},
        {GameMode::Multiplayer, 1792}, {GameMode::Titan, 0},  {GameMode::HolidayArena, 0}};
    for (const auto& [mode, offset] : offsets) EXPECT_EQ(hub->OffsetOf(mode), offset) << static_cast<int>(mode);
    struct Scroll {
        float offset, content, viewport, position;
    };
    // Above the top, inside, past the end, and content shorter than the view.
    const Scroll scrolls[] = {
        {300, 3000, 1000, 0}, {1500, 3000, 1000, 1000}, {2900, 3000, 1000, 2000}, {900, 800, 1000, 0}};
    for (const Scroll& s : scrolls)
        EXPECT_EQ(Kelvo::GameModesScreen::ScrollPosition(s.offset, s.content, s.viewport), s.position) << s.offset;
}

TEST_F(MenuRoutes, TheBackKeyOnTheHubAsksBeforeQuittingAndCancelStays) {
    int quits = 0;
    // The handler is registered under this, the same key that RemoveAll uses at the end, and it
    // counts into the local quits.
    Engine::InputSystem::QuitRequested.Add(this, [&] { ++quits; });
    hub->ShowScreenScrolledTo(GameMode::NormalMode);
    Frames(30);
    ASSERT_EQ(Current(), "Hub");
    auto confirm = Window<Kelvo::ConfirmDialog>("ConfirmDialog");
    auto text = [](const std::string& path) {
        return Engine::GameObject::Find("Menu/ConfirmDialog/Look/Frame/" + path)->GetComponent<Engine::Text>()->text();
    };
    // The back key on the question answers Cancel; Quit then asks the application to close.
    for (const bool quit : {false, true}) {
        PressBack();
        Frames(30);
        ASSERT_TRUE(confirm->gameObject().activeSelf());
        // The labels are compared with what the hub's own localization returns, so the check does
        // not depend on the language in use.
        EXPECT_EQ(text("Bottom2/Yes/Label"), hub->localization->Localize("ID_Quit"));
        EXPECT_EQ(text("Bottom2/No/Label"), hub->localization->Localize("ID_Cancel"));
        if (quit)
            Engine::GameObject::Find("Menu/ConfirmDialog/Look/Frame/Bottom2/Yes")
                ->GetComponent<Engine::Button>()
                ->onClick.Raise();
        else
            PressBack();
        Frames(30);
        EXPECT_FALSE(confirm->gameObject().activeSelf());
        EXPECT_EQ(quits, quit ? 1 : 0);
    }
    Engine::InputSystem::QuitRequested.RemoveAll(this);
}

TEST_F(MenuRoutes, TheUnlockedDialogAnnouncesTheModeMarksItsDialogSeenAndGoesToTheModesScreen) {
    unlocks->data()->AddUnlock(GameMode::DarkZone);
    // ShowDialog is handed no mode, so the one to announce is placed in unlockedMode before the
    // dialog opens.
    unlocks->unlockedMode = GameMode::DarkZone;
    auto dialog = Window<Kelvo::GameModeUnlockedDialog>("Unlocked");
    gui->ShowDialog(dialog);
    Frames(30);
    EXPECT_EQ(unlocks->data()->GetState(GameMode::DarkZone), Kelvo::GameModesUnlockDataRaw::ModeState::SeenDialog);
    // Seeing the dialog and seeing the mode's screen are tracked apart: the state has moved to
    // SeenDialog, yet the screen's own notification is still pending.
    EXPECT_TRUE(unlocks->data()->IsScreenUnlockNotification(GameMode::DarkZone));
    const auto title = Engine::GameObject::Find("Menu/Unlocked/Title")->GetComponent<Engine::Text>();
    EXPECT_EQ(title->text(), localization->module->Localize("ID_DarkZoneModeUnlocked"));
    // The dark zone has a part of its own; the classic part is for modes without one.
    EXPECT_TRUE(Engine::GameObject::Find("Menu/Unlocked/DarkZone")->activeSelf());
    EXPECT_FALSE(Engine::GameObject::Find("Menu/Unlocked/Classic")->activeSelf());
    // Heroes this game does not know leave their cards out rather than showing an empty card.
    EXPECT_FALSE(Engine::GameObject::Find("Menu/Unlocked/DarkZone/Hero0")->activeSelf());
    // Drops what was logged while the dialog opened, so the count below belongs to the GoTo press.
    // That press closes the dialog and asks for a screen that cannot be shown, which is why the
    // hub is current at the end.
    lines.clear();
    Engine::GameObject::Find("Menu/Unlocked/DarkZone/GoTo")->GetComponent<Engine::Button>()->onClick.Raise();
    Frames(30);
    EXPECT_TRUE(gui->visibleDialogs.empty());
    EXPECT_EQ(CountLines("Menu: the screen Kelvo::DarkZoneScreen is not built yet"), 1u);
    EXPECT_EQ(Current(), "Hub");
}

// Walks one button through its states: locked, newly unlocked and seen. Initialize is called again
// after each change to the unlock data, and the checks look at what the button shows after that
// call.
TEST_F(MenuRoutes, ALockedModeIsGreyedBehindItsPadlockAndPulsesOnceOpenedUntilItsScreenIsSeen) {
    hub->ShowScreenScrolledTo(GameMode::DarkZone);
    Frames(30);
    auto button =
        Engine::GameObject::Find("Menu/Hub/View/Content/Row2/DarkZone")->GetComponent<Kelvo::DarkZoneGameModeButton>();
    auto part = [](const std::string& name) {
        return Engine::GameObject::Find("Menu/Hub/View/Content/Row2/DarkZone/" + name);
    };
    // Without the table the lock mission is unknown: the mode stays locked and names no mission.
    EXPECT_TRUE(button->locked());
    EXPECT_FLOAT_EQ(part("Body")->GetComponent<Engine::CanvasGroup>()->alpha(), 0.22f);
    EXPECT_TRUE(part("Lock")->activeSelf());
    EXPECT_FLOAT_EQ(part("Title")->GetComponent<Engine::Text>()->alpha(), 0.34f);
    EXPECT_EQ(part("Art")->GetComponent<Engine::Image>()->material()->shader(), "UI/Greyscale");
    // The unknown mission is put into the text as the word "null", so the label is still formatted
    // and not left blank.
    EXPECT_EQ(button->bottomText()->text(), localization->module->LocalizeFormat("ID_FinishX", {"null"}));
    EXPECT_FALSE(button->highlighted());

    unlocks->data()->AddUnlock(GameMode::DarkZone);
    button->Initialize();
    EXPECT_TRUE(button->highlighted());
    // Marking the unlock as seen ends the pulse, and the glow drawn by Inner has to be back at
    // alpha 0 rather than stopped halfway.
    unlocks->data()->SetUnlockAsSeen(GameMode::DarkZone, true);
    button->Initialize();
    EXPECT_FALSE(button->highlighted());
    EXPECT_FLOAT_EQ(part("Inner")->GetComponent<Engine::Image>()->alpha(), 0);

    // A tap on the locked mode asks about that mode.
    button->Click();
    EXPECT_EQ(unlocks->requestedGameMode, GameMode::DarkZone);
    EXPECT_FALSE(unlocks->overrideLocalizations);
}

TEST_F(MenuRoutes, TheCampaignBadgeLightsOnceTheHardCampaignOpensAndGoesOutWhenItsMapIsSeen) {
    hub->ShowScreenScrolledTo(GameMode::NormalMode);
    Frames(30);
    auto campaign =
        Engine::GameObject::Find("Menu/Hub/View/Content/Row1/Campaign")->GetComponent<Kelvo::CampaignGameModeButton>();
    auto darkZone =
        Engine::GameObject::Find("Menu/Hub/View/Content/Row2/DarkZone")->GetComponent<Kelvo::DarkZoneGameModeButton>();
    // Taken before any unlock as a baseline, so the later true can only come from the changes made
    // below.
    EXPECT_FALSE(campaign->notificationShown());
    // The badges follow the unlocks from the first player data on.
    core->eventAggregator()->Publish(Engine::New<MenuTests::PlayerDataProbe>());
    unlocks->data()->AddUnlock(GameMode::HardMode);
    // No frame is run between the unlock and this check: the badge has to follow the data within
    // the call, both when it lights and when it goes out.
    EXPECT_TRUE(campaign->notificationShown());
    EXPECT_FALSE(darkZone->notificationShown()) << "the dark zone's badge is its own";
    unlocks->data()->SetUnlockAsSeen(GameMode::HardMode, true);
    EXPECT_FALSE(campaign->notificationShown());
}

TEST_F(MenuRoutes, AHiddenHubFollowsNoBadgeAndReadsItAfreshWhenShownAgain) {
    hub->ShowScreenScrolledTo(GameMode::NormalMode);
    Frames(30);
    auto campaign =
        Engine::GameObject::Find("Menu/Hub/View/Content/Row1/Campaign")->GetComponent<Kelvo::CampaignGameModeButton>();
    core->eventAggregator()->Publish(Engine::New<MenuTests::PlayerDataProbe>());
    // Hidden after the player data has arrived but before the unlock, so the change happens while
    // the button is not listening.
    hub->gameObject().SetActive(false);
    unlocks->data()->AddUnlock(GameMode::HardMode);
    // Establishes that the badge manager itself has the notification. Without this, the button
    // staying dark would prove nothing about the hidden hub.
    ASSERT_TRUE(badges->HasNotification<Kelvo::CampaignGuiNotification>());
    EXPECT_FALSE(campaign->notificationShown());
    hub->gameObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(campaign->notificationShown());
}

/// The phone's notification service, of which the menu only hears the taps.
class TappingPhone : public Engine::Object, public Tarnwick::Core::Notifications::INotificationService {
public:
    static void Describe(Engine::Type<TappingPhone>& type) { type.Name("FrameworkTests::TappingPhone"); }
    // Answers without waiting on anything, so the notification manager's InitAsync can be finished
    // when BindServices checks it.
    Engine::Task<bool> InitializeAsync(std::vector<Tarnwick::Core::Notifications::Channel>) override { co_return true; }
    Tarnwick::Core::Notifications::InitializationStatus initializationStatus() const override {
        return Tarnwick::Core::Notifications::InitializationStatus::Success;
    }
    bool HasPermission() const override { return true; }
    bool CanRequestPermission() const override { return false; }
    Engine::Task<bool> RequestPermissionAsync() override { co_return true; }
    void CancellAllNotifications() override {}
    Engine::Task<Engine::Ref<Tarnwick::Core::Notifications::IDeviceToken>> GetDeviceTokenAsync() override {
        co_return Engine::Ref<Tarnwick::Core::Notifications::IDeviceToken>();
    }
    // Hands out the event itself by reference, so a listener subscribes to the same object that
    // MenuStart::Tap raises.
    Tarnwick::Core::Notifications::NotificationEvent& OnClickedNotification() override { return tapped; }
    void ScheduleNotification(int32_t, std::chrono::system_clock::time_point, std::string, std::string,
                              const Tarnwick::Core::Notifications::Channel*, Tarnwick::Core::Notifications::UserData,
                              int32_t) override {}

    Tarnwick::Core::Notifications::NotificationEvent tapped;
};

/// The menu as the start-up leaves it: the launcher waiting for the player data, the start-up's loading overlay
/// up, a phone whose notifications may be tapped, and an account switch's request for the hub.
class MenuStart : public MenuRoutes {
protected:
    void BindServices() override {
        // The first-show and return-from-offline flags are read through static members of Menu and
        // would carry over from an earlier test, so each test starts by resetting them.
        Kelvo::Menu::Init();
        launcher = Engine::New<Kelvo::GameLauncher>();
        launcher->GameManager::Construct(scene, core->eventAggregator());
        launcher->Construct({}, {}, {}, {}, {}, {});
        Engine::Container::project().Bind(launcher);
        notifications = Engine::New<Kelvo::NotificationManager>();
        notifications->GameManager::Construct(scene, core->eventAggregator());
        notifications->Construct({phone.As<Tarnwick::Core::Notifications::INotificationService>()});
        EXPECT_TRUE(notifications->InitAsync().IsDone());
        Engine::Container::project().Bind(notifications);
        // Set before the scene loads, so the request is already waiting when the menu starts.
        screens->showGameModeScreen = true;
        Engine::Container::project().Bind(screens);
    }
    void TearDown() override {
        // The derived fixture's manager goes first, because the base TearDown destroys the scene
        // it was constructed with.
        notifications->Dispose();
        MenuRoutes::TearDown();
    }
    void ReplyWithPlayerData() {
        core->eventAggregator()->Publish(Engine::New<MenuTests::PlayerDataProbe>());
        Frames(30);
    }
    void Tap(Tarnwick::Core::Notifications::UserData userData) {
        // Makes every count after a tap refer to that tap and to whatever follows it.
        lines.clear();
        phone->tapped.Raise(userData);
        Frames(30);
    }
    void ShowShop() {
        // Lets a screen change already under way finish before another screen is asked for.
        Frames(30);
        menu->ShowScreenNamed("FrameworkTests::OtherProbeScreen");
        Frames(30);
        ASSERT_EQ(Current(), "Shop");
    }

    Engine::Ref<TappingPhone> phone = Engine::New<TappingPhone>();
    Engine::Ref<Kelvo::GameLauncher> launcher;
    Engine::Ref<Kelvo::NotificationManager> notifications;
    Engine::Ref<Kelvo::ScreenCache> screens = Engine::New<Kelvo::ScreenCache>();
};

// No player data is published in this test, so the hub can only come from the request flag. The
// flag is cleared once it has been served, first at start-up and then again after a relog, with
// the shop shown in between to make the second change visible.
TEST_F(MenuStart, TheHubAnAccountSwitchAsksForIsShownAtOnceAndAReLoginClearsTheRequest) {
    Frames(30);
    EXPECT_EQ(Current(), "Hub");
    EXPECT_FALSE(screens->showGameModeScreen);
    ShowShop();
    screens->showGameModeScreen = true;
    core->eventAggregator()->Publish(Kelvo::RelogEvent::Start());
    Frames(30);
    EXPECT_EQ(Current(), "Hub");
    EXPECT_FALSE(screens->showGameModeScreen);
}

TEST_F(MenuStart, TheFirstPlayerDataOpensTheHubUnderTheLoadingOverlayAndTakesItAwayARefreshOnlyTheRing) {
    auto loading = Window<Kelvo::LoadingOverlay>("LoadingOverlay");
    auto waiting = Window<Kelvo::WaitingOverlay>("WaitingOverlay");
    ShowShop();
    loading->ShowOverlay("ID_LoadingMenu", true);
    Frames(30);
    // Still true although the hub and the shop have both been shown: the first player data ends
    // the first show-up, not the first screen.
    EXPECT_TRUE(Kelvo::Menu::isFirstShowUp());
    ReplyWithPlayerData();
    EXPECT_EQ(Current(), "Hub");
    EXPECT_FALSE(loading->isOverlayShown());
    EXPECT_FALSE(Kelvo::Menu::isFirstShowUp());
    // Later replies leave the screen alone; one that a refresh waited for takes its ring away.
    ShowShop();
    // The same reply that opened the hub a moment ago must now leave the shop in place, since the
    // first show-up is over.
    ReplyWithPlayerData();
    EXPECT_EQ(Current(), "Shop");
    gui->ShowOverlay(waiting);
    Frames(30);
    ReplyWithPlayerData();
    EXPECT_FALSE(waiting->isOverlayShown());
    EXPECT_EQ(Current(), "Shop");
}

TEST_F(MenuStart, ANotificationTappedBeforeThePlayerDataWaitsForItAndEveryLaterTapOpensItsScreen) {
    auto loading = Window<Kelvo::LoadingOverlay>("LoadingOverlay");
    loading->ShowOverlay("ID_LoadingMenu", true);
    Tap({{"screen", "raids"}, {"data", ""}});
    EXPECT_EQ(CountLines("OnNotificationClicked->raids was ignored as it will be resolved when client gets player "
                         "data"),
              1u);
    // The tap was heard but not routed. ReplyWithPlayerData does not clear the log, so the single
    // routing line counted after it shows that the stored tap was resolved once.
    EXPECT_EQ(CountLines("OpenCorrectScreen raids"), 0u);
    ReplyWithPlayerData();
    EXPECT_EQ(CountLines("OpenCorrectScreen Raids are locked ATM."), 1u);
    EXPECT_EQ(Current(), "Hub");
    EXPECT_FALSE(loading->isOverlayShown());

    // The same tap again is heard again, and opens (here: falls back to) its screen over the one shown.
    ShowShop();
    Tap({{"screen", "raids"}});
    EXPECT_EQ(CountLines("OnNotificationClicked->raids"), 1u);
    EXPECT_EQ(CountLines("OpenCorrectScreen Raids are locked ATM."), 1u);
    EXPECT_EQ(Current(), "Hub");
    // A notification that names no screen opens nothing; one without any data is not heard.
    ShowShop();
    // A missing screen entry is logged as null, while an empty set of data leaves no line at all.
    // The shop staying up shows that neither tap opened anything.
    Tap({{"data", ""}});
    EXPECT_EQ(CountLines("OnNotificationClicked->null"), 1u);
    Tap({});
    EXPECT_EQ(CountLines("OnNotificationClicked"), 0u);
    EXPECT_EQ(Current(), "Shop");
}

// State and direction both matter. A start that leaves the offline mode and a finish that enters
// it are each ignored; LoadingStarted together with true sets the flag. Four events are published
// and one line is logged, so the ignored ones are silent.
TEST_F(MenuStart, OnlyTheStartOfASwitchToTheOfflineModeMarksTheNextMenuAsAReturn) {
    using State = Kelvo::OfflineModeChangedEvent::State;
    const std::pair<State, bool> changes[] = {
        {State::ConnectingServer, false}, {State::LoadingStarted, false}, {State::Finished, true}};
    for (const auto& [state, toOffline] : changes)
        core->eventAggregator()->Publish(Engine::New<Kelvo::OfflineModeChangedEvent>(state, toOffline));
    EXPECT_FALSE(Kelvo::Menu::isReturningFromOffline());
    core->eventAggregator()->Publish(Engine::New<Kelvo::OfflineModeChangedEvent>(State::LoadingStarted, true));
    EXPECT_TRUE(Kelvo::Menu::isReturningFromOffline());
    EXPECT_EQ(CountLines("Menu: OnOfflineModeStateChanged"), 1u);
    // Resets the static flag that this test has just set, so it does not reach whatever runs next
    // in the same process.
    Kelvo::Menu::Init();
}

}  // namespace FrameworkTests

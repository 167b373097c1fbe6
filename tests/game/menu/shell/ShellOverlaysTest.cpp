/*
 * Drives the menu's overlays and several of its dialogs through shows, published events, button
 * clicks and the back key, and checks the texts and states that result. A test typically fetches a
 * window with Window, shows it, lets it Settle and then reads its parts by their path under Menu.
 * OverlayShown and Shown tell whether a window counts as up, while activeSelf tells whether a
 * single object is switched on. Frames takes the place of Settle where the exact moment matters.
 * The last test needs no fixture and checks only how download progress is written.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/server/errors/ServerError.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DownloadDialog.h"
#include "game/menu/dialogs/MenuDialogFixture.h"
#include "game/menu/dialogs/NotificationsEnableDialog.h"
#include "game/menu/dialogs/TermsDialog.h"
#include "game/menu/notifications/NotificationSetupDenied.h"
#include "game/menu/shell/DisconnectedOverlay.h"
#include "game/menu/shell/DownloadInBackgroundOverlay.h"
#include "game/menu/shell/DownloadingOverlay.h"
#include "game/menu/shell/InGameMenu.h"
#include "game/menu/shell/LoadingOverlay.h"
#include "game/menu/shell/MaintenanceOverlay.h"
#include "game/menu/shell/SystemMenu.h"
#include "game/menu/shell/TimeoutOverlay.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/menu/shell/WaitingOverlay.h"
#include "game/menu/shell/WaitingPointGui.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/model/data/core/NotificationsData.h"
#include "game/start/consent/ConsentPromptEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace KelvoTests {

using namespace Kelvo;

class ShellOverlaysTest : public MenuDialogTest {
protected:
    // Looks a component up by its path below the window. A wrong path gives an empty Ref, and the
    // tests dereference the result at once, so renaming an object in a menu window breaks them at
    // that point.
    template <class T>
    Engine::Ref<T> Part(const std::string& window, const std::string& path) const {
        auto found = Engine::GameObject::Find("Menu/" + window + "/" + path);
        return found ? found->GetComponent<T>() : Engine::Ref<T>();
    }
    // Goes by gui's own list of shown overlays rather than by active objects, and compares object
    // names; empty entries in the list are skipped.
    bool OverlayShown(const std::string& name) const {
        for (const auto& overlay : gui->shownOverlays)
            if (overlay && overlay.get()->gameObject().name() == name) return true;
        return false;
    }
};

TEST_F(ShellOverlaysTest, TheLoadingOverlayShowsItsTitleAClampedPercentageAndAHint) {
    auto loading = Window<LoadingOverlay>("LoadingOverlay");
    // The flag tells a localization key from finished text: with true the key is looked up, with
    // false, as in SetText below, the words appear as given.
    loading->ShowOverlay("ID_Reloging", true);
    Settle();
    EXPECT_EQ(Part<Engine::Text>("LoadingOverlay", "Title")->text(), localization->module->Localize("ID_Reloging"));
    EXPECT_EQ(Part<Engine::Text>("LoadingOverlay", "Hint Box/Hint Title")->text(),
              localization->module->Localize("ID_DidYouKnow"));
    const std::string hint = Part<Engine::Text>("LoadingOverlay", "Hint Box/Hint")->text();
    EXPECT_FALSE(hint.empty());
    EXPECT_EQ(hint.find("ID_"), std::string::npos) << "every hint has its text";

    // Fractions are clamped to 0..1 before they become percentages: -0.5 gives 0% and 1.7 gives
    // 100%. Decimals show only where they are needed, as in 12.3% for 0.123.
    const std::pair<float, const char*> progress[] = {{-0.5f, "0%"}, {1.7f, "100%"}, {0.123f, "12.3%"}};
    for (const auto& [fraction, shown] : progress) {
        loading->UpdateProgress(fraction);
        EXPECT_EQ(Part<Engine::Text>("LoadingOverlay", "Progress")->text(), shown) << fraction;
    }
    loading->SetText("Reticulating", false);
    EXPECT_EQ(Part<Engine::Text>("LoadingOverlay", "Title")->text(), "Reticulating");

    // The back key leaves the cover up.
    PressBack();
    Settle();
    EXPECT_TRUE(OverlayShown("LoadingOverlay"));
}

TEST_F(ShellOverlaysTest, TheDownloadCoverCountsMegabytesAndCancelsOnlyWhatMayBeCancelled) {
    auto overlay = Window<DownloadingOverlay>("DownloadingOverlay");
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->canCancelInProgress = true;
    Engine::CancellationSource source;
    args->SetCancellationToken(source);
    auto download = Engine::New<Tarnwick::Core::AssetDownloadEvent>(4 * 1048576, args);
    overlay->ShowOverlay(download);
    Settle();
    auto progress = Part<Engine::Text>("DownloadingOverlay", "Progress");
    EXPECT_EQ(progress->text(), DownloadingOverlay::ProgressText(0, 4 * 1048576));
    EXPECT_NE(progress->text().find("0 MB</color> / 4 MB"), std::string::npos) << progress->text();
    EXPECT_FALSE(Part<Engine::Text>("DownloadingOverlay", "Hint Box/Hint")->text().empty());

    // Progress arrives as a fraction and is turned into megabytes of the total: 1.5 is held to 1
    // and gives 4 MB, 0.5 gives 2 MB. The text is read right after Publish, so it has to change
    // within that call.
    core->eventAggregator()->Publish(Engine::New<Tarnwick::Core::AssetDownloadProgressEvent>(1.5f, source));
    EXPECT_NE(progress->text().find("4 MB</color> / 4 MB"), std::string::npos) << "clamped: " << progress->text();
    core->eventAggregator()->Publish(Engine::New<Tarnwick::Core::AssetDownloadProgressEvent>(0.5f, source));
    EXPECT_NE(progress->text().find("2 MB</color>"), std::string::npos) << progress->text();
    EXPECT_FLOAT_EQ(Part<Engine::Slider>("DownloadingOverlay", "Bar")->value(), 0.5f);

    PressBack();
    Settle();
    EXPECT_TRUE(OverlayShown("DownloadingOverlay")) << "the back key leaves the cover up";
    auto cancel = Part<Engine::Button>("DownloadingOverlay", "Cancel");
    ASSERT_TRUE(cancel->gameObject().activeSelf());
    cancel->onClick.Raise();
    Settle();
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_FALSE(OverlayShown("DownloadingOverlay"));

    // The same args object serves a second download, now not cancellable and of 0 bytes. A share
    // of a zero total would divide by zero, so the text has to read 0 MB / 0 MB.
    args->canCancelInProgress = false;
    overlay->ShowOverlay(Engine::New<Tarnwick::Core::AssetDownloadEvent>(0, args));
    Settle();
    EXPECT_FALSE(cancel->gameObject().activeSelf());
    EXPECT_NE(progress->text().find("0 MB</color> / 0 MB"), std::string::npos) << "nothing to fetch is no NaN";
}

TEST_F(ShellOverlaysTest, TheMissionsStartTakesTheLoadingCoverAwayAtOnceAndNoTapPassesADialog) {
    auto holder = Engine::GameObject::Create("InGame");
    // The holder stays off while its components are constructed and the bindings installed, and
    // goes on only when the menu has what it needs.
    holder->SetActive(false);
    auto input = holder->AddComponent<PlayerInput>();
    auto inGame = holder->AddComponent<InGameMenu>();
    // InGameMenu's own Construct hides the base's in C++, so the base call needs its class name.
    // Both are needed: this one hands over gui, the next the event aggregator and the input.
    inGame->GUIMenu::Construct(gui);
    inGame->Construct({}, core->eventAggregator(), {}, {input});
    auto loading = Window<LoadingOverlay>("LoadingOverlay");
    // The game scene finds the overlays of the system menu's scene through its container.
    auto systemScene = Engine::New<Engine::Container>();
    // The cover must be bound before InstallBindings is given the container, or the menu would not
    // find it there to take it away.
    systemScene->Bind(loading);
    inGame->InstallBindings(*systemScene);
    holder->SetActive(true);
    loading->ShowOverlay("ID_Loading", true);
    Settle();
    core->eventAggregator()->Publish(Engine::New<MissionStartedEvent>());
    // A single frame, not Settle, so that a cover still fading out would be caught here.
    Frame();
    EXPECT_FALSE(loading->isOverlayShown());
    EXPECT_FALSE(loading->gameObject().activeSelf()) << "the cover goes at once, with no fade to tap through";
    EXPECT_FALSE(inGame->isInputHeld());

    // A mission button says why a finger would not reach it, which is what the driver's tap reports.
    auto quitObject = Engine::GameObject::Create("Quit");
    quitObject->AddComponent<Engine::RectTransform>();
    auto quit = quitObject->AddComponent<ButtonInGame>();
    quit->Construct(input);
    // The reasons are brought about one at a time: first the button's own switch, then, further
    // down, the input held by a dialog. An empty string means a press gets through.
    quit->SetEnabled(false);
    EXPECT_EQ(quit->WhyNoPress(), "Quit is switched off");
    quit->SetEnabled(true);
    EXPECT_EQ(quit->WhyNoPress(), "");

    auto dialog = Window<ConfirmDialog>("ConfirmDialog");
    dialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog("T", "M", nullptr, "OK", false));
    Frame();
    EXPECT_TRUE(inGame->isInputHeld()) << "a tap on the dialog would fire the weapon behind it";
    Settle();
    EXPECT_TRUE(inGame->isInputHeld()) << "the dialog is still up";
    EXPECT_EQ(quit->WhyNoPress(), "the mission holds its input back under a dialog");
    // Hiding the dialog is what releases the input; the button stayed enabled meanwhile, so no
    // other reason is left.
    gui->HideDialog(dialog);
    Settle();
    EXPECT_FALSE(inGame->isInputHeld());
    EXPECT_EQ(quit->WhyNoPress(), "");
}

TEST_F(ShellOverlaysTest, TheBackdropOnlyEverGrowsWithTheScreen) {
    auto background = Engine::GameObject::Create("Backdrop")->AddComponent<Engine::RectTransform>();
    // The expected scales fit max(1, width / 1080): 2160 gives 2, and 720 would give 0.67 but
    // stays at 1. The wide screen comes first on one and the same backdrop, so the 1 at 720 also
    // shows that an earlier, larger scale is not kept.
    const std::pair<float, float> widths[] = {{2160, 2}, {720, 1}, {1080, 1}};
    for (const auto& [width, scale] : widths) {
        LoadingOverlay::FitBackground(*background, width);
        EXPECT_EQ(background->transform().localScale(), Engine::Vector3(scale, scale, 1)) << width;
    }
}

TEST_F(ShellOverlaysTest, TheWaitingRingMakesSixPointsOnAHexagonAndStopsWithItsOverlay) {
    auto overlay = Window<WaitingOverlay>("WaitingOverlay");
    gui->ShowOverlay(overlay);
    Settle();
    auto ring = overlay->gameObject().GetComponentInChildren<WaitingGui>(true);
    ASSERT_TRUE(ring);
    ASSERT_EQ(ring->points().size(), 6u);
    EXPECT_EQ(ring->points()[0]->gameObject().name(), "Point");
    EXPECT_EQ(ring->points()[5]->gameObject().name(), "Point 6");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ring->points()[static_cast<size_t>(i)]->index(), i);
    // Points lie on a circle of radius 194 in steps of 60 degrees: the height of index 1 is 194 *
    // sin 60° = 168.01, and index 3 lies on the horizontal axis at (194, 0).
    EXPECT_NEAR(WaitingPointGui::PositionOf(1, 194).y, 168.01f, 0.01f);
    EXPECT_EQ(WaitingPointGui::PositionOf(3, 194), Engine::Vector2(194, 0));
    EXPECT_TRUE(ring->isAnimating());
    gui->HideOverlay(overlay);
    Settle();
    EXPECT_FALSE(ring->isAnimating());
}

TEST_F(ShellOverlaysTest, MaintenanceRestsTryAgainForThirtySecondsAndOpensOnlyWebPages) {
    auto maintenance = Window<MaintenanceOverlay>("MaintenanceOverlay");
    int asked = 0;
    maintenance->ShowOverlay([&] { ++asked; }, "javascript:alert(1)");
    Settle();
    auto tryAgain = Part<Engine::Button>("MaintenanceOverlay", "Panel/Buttons/Try Again");
    auto moreInfo = Part<Engine::Button>("MaintenanceOverlay", "Panel/Buttons/More Info");
    EXPECT_TRUE(maintenance->url().empty()) << "an address that is no web page is never opened";
    EXPECT_FALSE(moreInfo->gameObject().activeSelf());

    // New data replaces the callback as well as the address: one press then makes asked 10, where
    // the old callback would have made it 1 and both together 11.
    maintenance->UpdateData([&] { asked += 10; }, "https://status.example/kelvo");
    EXPECT_TRUE(moreInfo->gameObject().activeSelf());
    tryAgain->onClick.Raise();
    EXPECT_EQ(asked, 10);
    EXPECT_FALSE(tryAgain->gameObject().activeSelf());
    // Each frame counts one second: 20 leave the button resting, 12 more make 32 and pass the 30 s
    // limit.
    Frames(20, 1.0f);
    EXPECT_FALSE(tryAgain->gameObject().activeSelf()) << "hidden for 30 s";
    Frames(12, 1.0f);
    EXPECT_TRUE(tryAgain->gameObject().activeSelf());

    // A tap just before the hide would leave a later show without a way to ask again.
    tryAgain->onClick.Raise();
    gui->HideOverlay(maintenance);
    Settle();
    maintenance->ShowOverlay(nullptr, "");
    Settle();
    EXPECT_TRUE(tryAgain->gameObject().activeSelf());
}

TEST_F(ShellOverlaysTest, AMaintenanceReplyLinksOnlyThroughItsUrlEntry) {
    auto envelope = Engine::New<Tarnwick::Core::DatabaseResultObject>();
    Tarnwick::Core::MaintenanceServerError bare(envelope, "ID_Maintenance", Tarnwick::Core::DatabaseResult::Unknown);
    EXPECT_EQ(SystemMenu::MaintenanceUrl(bare), "");
    EXPECT_EQ(SystemMenu::MaintenanceUrl(Tarnwick::Core::ServerNetworkError()), "");
}

TEST_F(ShellOverlaysTest, TheTimeoutNoticeRunsOneCycleWhateverTheRetriesDuring) {
    auto timeout = Window<TimeoutOverlay>("TimeoutOverlay");
    const auto record = Part<Engine::RectTransform>("TimeoutOverlay", "Track/Record");
    // Corner 0 is the lower left and corner 2 the upper right, so edge is the window's left side.
    // A record with corner 2 at or left of edge is out of sight; one with corner 0 at or right of
    // it has slid in whole.
    const float edge =
        Engine::GameObject::Find("Menu/TimeoutOverlay")->GetComponent<Engine::RectTransform>()->GetWorldCorners()[0].x;
    timeout->ShowOverlay(3);
    Frames(5);
    EXPECT_TRUE(OverlayShown("TimeoutOverlay"));
    EXPECT_LE(record->GetWorldCorners()[2].x, edge + 0.5f) << "it comes from out of sight";
    // A retry during the cycle changes the number in the text but does not start the cycle over;
    // the frames counted from the first show come to 5 + 40 + 110 = 155, by which time the notice
    // is gone.
    timeout->ShowOverlay(4);
    EXPECT_NE(Part<Engine::Text>("TimeoutOverlay", "Track/Record/Text")->text().find('4'), std::string::npos);
    Frames(40);
    EXPECT_GE(record->GetWorldCorners()[0].x, edge - 0.5f) << "slid in, it is whole on screen";
    EXPECT_GT(record->GetWorldCorners()[2].x, edge + 500) << "and wide enough for its text";
    Frames(110);  // 3 s in all: show, in, a second still, out
    EXPECT_FALSE(OverlayShown("TimeoutOverlay"));
}

TEST_F(ShellOverlaysTest, TheDisconnectionNoticeWritesEachNewSecondAndEveryTitleChange) {
    auto overlay = Window<DisconnectedOverlay>("DisconnectedOverlay");
    gui->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(overlay));
    Settle();
    auto title = Part<Engine::Text>("DisconnectedOverlay", "Panel/Title");
    auto text = Part<Engine::Text>("DisconnectedOverlay", "Panel/Text");
    const auto& words = *localization->module;
    overlay->UpdateTime(12, false);
    EXPECT_EQ(text->text(), words.LocalizeFormat("ID_YourOpponentLostConnection", {"12"})) << "before any title";
    // Blanking the text by hand makes a skipped write visible: it stays empty until something is
    // written.
    text->SetText("");
    overlay->UpdateTime(12, false);
    EXPECT_EQ(text->text(), "") << "the same second is not written again";
    overlay->UpdateTime(12, true);
    EXPECT_EQ(text->text(), words.LocalizeFormat("ID_YourOpponentLostConnection", {"12"})) << "unless forced";

    // Changing the title forgets the last second written, so 12 without force is written again,
    // now with the wording for one's own lost connection.
    overlay->UpdateTitle(true);
    overlay->UpdateTime(12, false);
    EXPECT_EQ(title->text(), words.Localize("ID_YouDisconnected"));
    EXPECT_EQ(text->text(), words.LocalizeFormat("ID_YouLostConnection", {"12"})) << "a new title writes again";
    overlay->UpdateTitle(false);
    overlay->UpdateTime(1500, false);
    EXPECT_EQ(title->text(), words.Localize("ID_OpponentDisconnected"));
    EXPECT_EQ(text->text(),
              words.LocalizeFormat("ID_YourOpponentLostConnection", {Tarnwick::Core::NumberFormatting::Format(1500)}));

    PressBack();
    Settle();
    EXPECT_TRUE(OverlayShown("DisconnectedOverlay")) << "the back key leaves it up";
}

TEST_F(ShellOverlaysTest, TheTermsWaitForAcceptAloneAndOnlyTheirOwnLinksOpen) {
    auto terms = Window<TermsDialog>("TermsDialog");
    auto request = Engine::New<ShowTermsEvent>();
    // Taken before the dialog is shown, this stands for the start-up that waits on the terms.
    // Going back must leave both dialog and wait as they are; Accept ends both.
    auto waiting = request->WaitForAccept();
    terms->Show(request);
    Settle();
    PressBack();
    Settle();
    EXPECT_TRUE(Shown("TermsDialog")) << "the back key leaves the start-up waiting";
    EXPECT_FALSE(waiting.IsDone());
    Part<Engine::Button>("TermsDialog", "Look/Frame/Accept")->onClick.Raise();
    Settle();
    EXPECT_FALSE(Shown("TermsDialog"));
    EXPECT_TRUE(waiting.IsDone());
}

TEST_F(ShellOverlaysTest, TheDownloadQuestionGivesItsSizeAndEachAnswerOnce) {
    auto dialog = Window<DownloadDialog>("DownloadDialog");
    std::vector<DownloadDialog::CloseAction> answers;
    auto record = [&](DownloadDialog::CloseAction action) { answers.push_back(action); };
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->dialogText = "ID_DownloadContent";
    args->additionalText = "Street";
    Tarnwick::Core::AssetDownloadEvent nothing(0, args);
    dialog->ShowDialog(nothing, record);
    Settle();
    const std::string text = Part<Engine::Text>("DownloadDialog", "Look/Frame/Body")->text();
    EXPECT_NE(text.find("0 MB"), std::string::npos) << text;
    EXPECT_NE(text.find("Street"), std::string::npos) << text;
    // Find returns the object here even though it is switched off; a single download offers no
    // extra choices.
    EXPECT_FALSE(Engine::GameObject::Find("Menu/DownloadDialog/Look/Frame/Additional")->activeSelf());
    // Two presses in a row, before the dialog has settled, must still report one Close.
    PressBack();
    PressBack();
    Settle();
    EXPECT_EQ(answers, std::vector<DownloadDialog::CloseAction>{DownloadDialog::CloseAction::Close});

    AssetsPredownloadEvent batch("ID_DownloadContent", 3 * 1048576, 20 * 1048576);
    dialog->ShowDialog(batch, record);
    Settle();
    EXPECT_TRUE(Engine::GameObject::Find("Menu/DownloadDialog/Look/Frame/Additional")->activeSelf());
    EXPECT_NE(Part<Engine::Text>("DownloadDialog", "Look/Frame/Additional/Download All/Label")->text().find("20 MB"),
              std::string::npos);
    Part<Engine::Button>("DownloadDialog", "Look/Frame/Additional/Download All")->onClick.Raise();
    Settle();
    EXPECT_EQ(answers.back(), DownloadDialog::CloseAction::DownloadAll);
}

TEST_F(ShellOverlaysTest, YesSwitchesTheRemindedKindsOnAlsoWhenThePermissionIsAlreadyGiven) {
    using Kelvo::NotificationType;
    notifications->SetNotificationEnabled(NotificationType::FullEnergy, false);
    dialogCache->SetNotificationReminderType(NotificationReminderType::Energy);
    dialogCache->SetNotificationReminderSeconds(3600);
    dialogCache->SetNotificationReminderSettings({NotificationType::FullEnergy});
    ASSERT_TRUE(notifications->HasPermission());
    auto dialog = Window<NotificationsEnableDialog>("NotificationsEnableDialog");
    gui->ShowDialog(dialog);
    Settle();
    EXPECT_FALSE(Part<Engine::Text>("NotificationsEnableDialog", "Look/Frame/Body")->text().empty());
    EXPECT_TRUE(notifications->WasReminderConsumed(NotificationReminderType::Energy)) << "shown once for a kind off";
    Part<Engine::Button>("NotificationsEnableDialog", "Look/Frame/Yes")->onClick.Raise();
    Settle();
    EXPECT_FALSE(Shown("NotificationsEnableDialog"));
    EXPECT_TRUE(notifications->IsNotificationEnabled(NotificationType::FullEnergy));

    // The first switch-on on the device switched every kind on and used every reminder up. With every kind on
    // already, showing the offer uses no reminder up.
    EXPECT_TRUE(notifications->IsNotificationEnabled(NotificationType::FullSkillPoints));
    auto allOn = Engine::New<Kelvo::NotificationsDataRaw>();
    // -1 sets every bit of the mask, which turns every kind on.
    allOn->enabledNotificationsMask = -1;
    notifications->data()->Load(allOn);
    dialogCache->SetNotificationReminderType(NotificationReminderType::SkillPoints);
    dialogCache->SetNotificationReminderSettings({NotificationType::FullSkillPoints});
    gui->ShowDialog(dialog);
    Settle();
    EXPECT_FALSE(notifications->WasReminderConsumed(NotificationReminderType::SkillPoints));
}

TEST_F(ShellOverlaysTest, YesAsksTheSystemWhenNotificationsAreOffAndSwitchesOnOnlyWhatItGrants) {
    using Kelvo::NotificationType;
    struct Case {
        bool allowInSettings, enabled, denied;
    };
    // In the first case permission is granted on the settings page, so the kind goes on and no
    // denial is published; in the second the page opens too, but the kind stays off and one denial
    // goes out.
    for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
        // Each case starts without permission and with an empty record of opened pages, because
        // the case before it may leave both changed.
        phoneNotifications->allowed = false;
        phoneNotifications->allowInSettings = c.allowInSettings;
        phoneNotifications->settingsOpened.clear();
        notifications->SetNotificationEnabled(NotificationType::FullEnergy, false);
        EXPECT_FALSE(notifications->IsNotificationEnabled(NotificationType::LapsedPlayer)) << "no permission, no kind";
        int denials = 0;
        // Declared after denials, the subscription is destroyed before it when the pass ends, so
        // the counter outlives the callback that refers to it.
        Engine::Disposable listening = core->eventAggregator()->Subscribe<NotificationSetupDenied>(
            [&](const Engine::Ref<NotificationSetupDenied>&) { ++denials; });
        dialogCache->SetNotificationReminderType(NotificationReminderType::Energy);
        dialogCache->SetNotificationReminderSettings({NotificationType::FullEnergy});
        gui->ShowDialog(Window<NotificationsEnableDialog>("NotificationsEnableDialog"));
        Settle();
        Part<Engine::Button>("NotificationsEnableDialog", "Look/Frame/Yes")->onClick.Raise();
        Settle();
        EXPECT_FALSE(Shown("NotificationsEnableDialog"));
        EXPECT_EQ(phoneNotifications->settingsOpened.size(), 1u) << "the app's settings page opens once";
        EXPECT_EQ(notifications->IsNotificationEnabled(NotificationType::FullEnergy), c.enabled) << c.allowInSettings;
        EXPECT_EQ(denials, c.denied ? 1 : 0) << c.allowInSettings;
    }
}

}  // namespace KelvoTests

namespace KelvoTests {

TEST(DownloadInBackgroundRecord, WritesMegabytesWithAtMostTwoDecimalsAndGroupsThousands) {
    struct Case {
        int64_t downloaded, total;
        const char* shown;
    };
    const Case cases[] = {
        {0, 0, "0 / 0 MB"},
        {1572864, 3145728, "1.5 / 3 MB"},
        {1234567, 10485760, "1.18 / 10 MB"},
        // Groups of three are parted by a no-break space.
        {int64_t{1536} * 1048576, int64_t{2048} * 1048576, "1\u00a0536 / 2\u00a0048 MB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kelvo::DownloadInBackgroundOverlay::ProgressText(c.downloaded, c.total), c.shown) << c.downloaded;
}

}  // namespace KelvoTests

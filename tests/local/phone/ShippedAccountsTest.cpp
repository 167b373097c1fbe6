/*
 * Starts the project through ProjectContext on a test data folder and checks that nothing is asked
 * of the platform or account services before consent, and that the sign-in chooser reports a pick
 * or a cancel. The fixture swaps the process-wide data folder and resource roots before a test
 * calls ProjectContext::Start, so start-up finds no earlier state. Each test then resolves what it
 * watches from the project container and runs frames to let the queued work happen.
 */
#include <gtest/gtest.h>

#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/log/LogModule.h"
#include "framework/core/startup/ProjectContext.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/consent/GDPRModule.h"
#include "local/phone/accounts/PhoneAccountService.h"
#include "local/phone/accounts/PhoneSocialPlatform.h"
#include "local/phone/services/PhonePlatformServices.h"

namespace PhoneTests {
using namespace Tarnwick::Core;

/// The shipped project configuration, on an empty data folder of the test's own.
class ShippedAccountsTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The data folder is process-wide, so the old path is remembered here and put back in
        // TearDown; otherwise later tests would keep using this test's folder.
        m_PreviousData = Engine::DataFolder::Path();
        Engine::DataFolder::Set(data.path());
        // Goes two levels up from the fixture root: /a/b/c gives /a/content.
        Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
    }
    void TearDown() override {
        LogModule::Shutdown();
        Engine::DataFolder::Set(m_PreviousData);
        FrameworkTest::TearDown();
    }
    Engine::Testing::TestFolder data{"shipped-accounts"};
    std::filesystem::path m_PreviousData;
};

TEST_F(ShippedAccountsTest, NothingReachesThePlatformOrTheAccountServiceBeforeConsent) {
    ProjectContext::Start();
    RunFrames(20);
    Engine::Container& project = Engine::Container::project();
    auto platform = project.Resolve<Kelvo::Local::PhonePlatformServices>();
    auto accounts = project.Resolve<Kelvo::Local::PhoneAccountService>();
    auto authentication = project.Resolve<Authentication>();
    ASSERT_TRUE(platform && accounts && authentication);
    // The twenty frames give start-up the chance to make a call, so a zero here means it held
    // back.
    EXPECT_EQ(platform->dependencyChecks(), 0);
    EXPECT_EQ(accounts->calls(), 0);
    EXPECT_TRUE(project.ResolveAllOf<GDPRModule>().empty()) << "reached through its interface only";

    std::vector<bool> completed;
    // Added before consent is given, so a completion raised straight from GiveConsent is heard
    // too.
    authentication->initializationCompleted.Add(&completed, [&](bool ready) { completed.push_back(ready); });
    project.Resolve<IGDPRModule>()->GiveConsent(7);
    // Stops at the first completion or after 200 frames. Ready and not ready both count, as the
    // test checks that the attempt ended and not how.
    for (int i = 0; i < 200 && completed.empty(); ++i) RunFrames(1);
    EXPECT_GE(platform->dependencyChecks(), 1);
    EXPECT_GE(accounts->calls(), 1) << "the start attempt asked the account service";
    EXPECT_EQ(completed.size(), 1u);
}

}  // namespace PhoneTests

namespace PhoneTests {

TEST_F(ShippedAccountsTest, TheGamesSignInShowsItsIdentitiesAndTakesTheChoice) {
    ProjectContext::Start();
    RunFrames(2);
    Engine::Container& project = Engine::Container::project();
    auto platform = project.Resolve<Kelvo::Local::PhoneSocialPlatform>();
    // Stays empty until the callback runs, which keeps "no answer yet" apart from a refusal.
    std::optional<bool> signedIn;
    platform->Authenticate([&](bool success, const std::string&) { signedIn = success; });
    RunFrames(2);
    auto shown = Engine::GameObject::Find("Sign-in Chooser");
    ASSERT_TRUE(shown);
    auto button = shown->transform().Find("Chooser/Identities/g-bo-2207");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Find("Label")->gameObject().GetComponent<Engine::Text>()->text(), "Bo Keller");
    button->gameObject().GetComponent<Engine::Button>()->onClick.Raise();
    RunFrames(3);
    EXPECT_EQ(signedIn, true);
    EXPECT_EQ(platform->localUserId(), "g-bo-2207");
    EXPECT_FALSE(Engine::GameObject::Find("Sign-in Chooser")) << "it goes once the choice is made";

    // signedIn still holds true from the first round, so the false expected below can only come
    // from this second callback.
    platform->Authenticate([&](bool success, const std::string&) { signedIn = success; });
    RunFrames(2);
    Engine::GameObject::Find("Sign-in Chooser/Chooser/Cancel")->GetComponent<Engine::Button>()->onClick.Raise();
    RunFrames(3);
    EXPECT_EQ(signedIn, false);
}

}  // namespace PhoneTests

/*
 * Checks that the Facebook module waits for consent, starts the phone's SDK, and logs a player in
 * through it. AcceptConsent asks the SDK to start, and the SDK answers on later frames, so the
 * tests run frames between asking and checking. The module lives through a whole test, while
 * Restart puts a new SDK under it that finds the login kept in facebook.txt.
 */
#include <gtest/gtest.h>

#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/startup/Core.h"
#include "framework/server/social/FacebookProvider.h"
#include "local/phone/social/PhoneFacebookSdk.h"

namespace PhoneTests {
using namespace Tarnwick::Core;
using Engine::Ref;
using SDKProviders::FacebookProvider;

/// The social SDK module over the phone's social network.
class PhoneSocialTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto object = Engine::GameObject::Create("Social");
        module = object->AddComponent<FacebookProvider>();
        module->BaseModule::Construct(object->AddComponent<Core>());
        Restart();
    }
    void Restart() {
        sdk = Engine::New<Kelvo::Local::PhoneFacebookSdk>(
            "facebook.kelvo", std::vector<Kelvo::Local::LocalIdentity>{{"fb-100041", "Ann Varo"}}, "identity-key",
            data.path() / "facebook.txt");
        module->Construct(sdk);
    }

    Engine::Testing::TestFolder data{"phone-social"};
    Ref<Kelvo::Local::PhoneFacebookSdk> sdk;
    Ref<FacebookProvider> module;
};

TEST_F(PhoneSocialTest, StartsAfterConsentWithAutomaticEventsAndOneActivationEachTime) {
    module->OnApplicationPause(false);
    EXPECT_EQ(sdk->activations(), 0) << "a resume before consent does nothing";
    module->AcceptConsent(Engine::New<GdprConsent>(7));
    // No frame runs between the two consents, so the module is not yet initialized and starts the
    // SDK a second time. Both starts complete later, which is why the log lines below are counted
    // twice.
    module->AcceptConsent(Engine::New<GdprConsent>(7));
    EXPECT_EQ(sdk->initializations(), 2) << "asked again before the first start completed";
    RunFrames(3);
    ASSERT_TRUE(module->isInitialized());
    EXPECT_TRUE(sdk->advertiserIdCollection && sdk->autoLogAppEvents && sdk->advertiserTracking);
    EXPECT_EQ(CountLines("#Facebook# init finished"), 2u);
    EXPECT_EQ(CountLines("#Facebook# Facebook SDK fetch deffered link OK"), 2u);
    // The count so far is taken as the base. Of the three calls that follow, the repeated consent
    // and the resume add one each and the pause adds none.
    const int activations = sdk->activations();
    module->AcceptConsent(Engine::New<GdprConsent>(7));
    module->OnApplicationPause(true);
    module->OnApplicationPause(false);
    EXPECT_EQ(sdk->activations(), activations + 2);
    EXPECT_EQ(sdk->initializations(), 2);
}

TEST_F(PhoneSocialTest, AFailedStartOrAppLinkIsLoggedAndLoginWaitsForTheSdk) {
    bool failed = false;
    module->LogInWithReadPermissions(
        {"public_profile"}, [&](const SDKProviders::FacebookLoginResult& result) { failed = !result.error.empty(); });
    EXPECT_TRUE(failed) << "no login before the SDK has started";

    // The failure is used up by one start: the next consent starts the SDK again and gets as far
    // as the app link.
    sdk->FailNextStart();
    module->AcceptConsent(Engine::New<GdprConsent>(7));
    RunFrames(3);
    EXPECT_EQ(CountLines("#Facebook# Failed to Initialize the Facebook SDK"), 1u);
    EXPECT_FALSE(sdk->autoLogAppEvents);

    sdk->FailNextAppLink("no link");
    module->AcceptConsent(Engine::New<GdprConsent>(7));
    RunFrames(3);
    EXPECT_EQ(CountLines("#Facebook# Facebook SDK fetch deffered link error no link"), 1u);

    std::optional<SDKProviders::FacebookAccessToken> token;
    module->LogInWithReadPermissions({"public_profile", "email"}, [&](const SDKProviders::FacebookLoginResult& result) {
        token = result.accessToken;
    });
    // The login stays open until an identity is chosen, and its token arrives on a later frame.
    ASSERT_TRUE(sdk->Choose("fb-100041"));
    RunFrames(2);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->userId, "fb-100041");
    Restart();
    EXPECT_TRUE(module->isLoggedIn()) << "the login is kept on the device";
    EXPECT_EQ(CountLines(token->tokenString), 0u) << "the access token never reaches the log";
}

}  // namespace PhoneTests

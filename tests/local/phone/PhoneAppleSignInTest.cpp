/*
 * Drives the phone's Apple sign-in through its two routes, the full sheet and the quick sign-in,
 * and checks the answers each gives. The chooser plays the player's part: a full login stays open
 * until Choose or Cancel, while the quick one relies on an identity chosen earlier. Both objects
 * share one signing key, and the choice lives in a file, so rebuilding them with Restart imitates
 * a new run on the same device. Answers arrive through callbacks, so the tests run frames before
 * they read them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/TestFolder.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/server/accounts/providers/AppleLoginProvider.h"
#include "local/phone/accounts/PhoneAppleSignIn.h"
#include "local/server/accounts/AccountService.h"

namespace PhoneTests {
using Engine::Ref;
using Kelvo::Local::PhoneAppleSignIn;
using Kelvo::Local::PhoneSocialPlatform;
using Tarnwick::Core::AppleIdCredential;
using Tarnwick::Core::IAppleSignIn;

/// The phone's Apple sign-in, with its chooser's choice kept in a test folder.
class PhoneAppleSignInTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Restart();
    }
    // Only the objects are replaced; apple.txt in the test folder stays, so a choice made before
    // this call is still there after it. The chooser comes first because the sign-in is built on
    // it.
    void Restart() {
        chooser = Engine::New<PhoneSocialPlatform>(
            "apple.kelvo", std::vector<Kelvo::Local::LocalIdentity>{{"a-ann", "Ann"}, {"a-bo", "Bo"}}, "identity-key",
            data.path() / "apple.txt");
        apple = Engine::New<PhoneAppleSignIn>(chooser, "identity-key");
    }
    struct Answer {
        bool success = false;
        std::optional<AppleIdCredential> credential;
    };
    // The optional tells no answer yet (empty) from a failed sign-in (filled, with success false).
    // The callback writes through a reference, so the variable passed in must outlive the sign-in.
    IAppleSignIn::SignInCallback Into(std::optional<Answer>& answer) {
        return [&answer](bool success, std::optional<AppleIdCredential> credential, const std::string&) {
            answer = Answer{success, std::move(credential)};
        };
    }

    Engine::Testing::TestFolder data{"phone-apple"};
    Ref<PhoneSocialPlatform> chooser;
    Ref<PhoneAppleSignIn> apple;
};

TEST_F(PhoneAppleSignInTest, TheQuickSignInAnswersForTheAppleIdChosenBeforeAndTheDeviceRemembersIt) {
    std::optional<Answer> quick;
    apple->QuickLogin("digest", Into(quick));
    RunFrames(2);
    ASSERT_TRUE(quick);
    EXPECT_FALSE(quick->success) << "nobody was chosen on this device yet";

    std::optional<Answer> full;
    apple->LoginWithAppleId(3, "digest", Into(full));
    RunFrames(2);
    EXPECT_FALSE(full) << "the sheet waits for the player";
    ASSERT_TRUE(chooser->choosing());
    EXPECT_FALSE(chooser->Choose("a-cyra")) << "an identity it does not offer";
    ASSERT_TRUE(chooser->Choose("a-bo"));
    RunFrames(2);
    ASSERT_TRUE(full && full->success && full->credential);
    EXPECT_EQ(full->credential->userId, "a-bo");
    EXPECT_FALSE(full->credential->identityToken.empty());

    Restart();
    // The failed answer from the first attempt is dropped, or the check below could read it in
    // place of the new one.
    quick.reset();
    apple->QuickLogin("digest", Into(quick));
    std::optional<IAppleSignIn::CredentialState> bo, ann;
    apple->GetCredentialState("a-bo", [&bo](IAppleSignIn::CredentialState state) { bo = state; }, {});
    apple->GetCredentialState("a-ann", [&ann](IAppleSignIn::CredentialState state) { ann = state; }, {});
    RunFrames(2);
    ASSERT_TRUE(quick && quick->success && quick->credential);
    EXPECT_EQ(quick->credential->userId, "a-bo");
    EXPECT_EQ(bo, IAppleSignIn::CredentialState::Authorized);
    // Ann is on offer but was never chosen here, so being known to the chooser does not make an id
    // authorized.
    EXPECT_EQ(ann, IAppleSignIn::CredentialState::NotFound);
}

TEST_F(PhoneAppleSignInTest, AScriptedFailureOrARevokedIdEndsTheSignInWithoutACredential) {
    std::optional<Answer> full;
    apple->LoginWithAppleId(3, "digest", Into(full));
    ASSERT_TRUE(chooser->Choose("a-ann"));
    RunFrames(2);
    ASSERT_TRUE(full && full->success);

    // Ann is already chosen at this point, so the quick sign-in would otherwise succeed; the
    // failure comes from the script alone.
    apple->FailNextSignIn();
    std::optional<Answer> failed;
    apple->QuickLogin("digest", Into(failed));
    RunFrames(2);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->success);
    EXPECT_FALSE(failed->credential);

    apple->Revoke();
    std::optional<Answer> revoked;
    apple->QuickLogin("digest", Into(revoked));
    RunFrames(2);
    ASSERT_TRUE(revoked);
    EXPECT_FALSE(revoked->success);

    std::optional<Answer> cancelled;
    apple->LoginWithAppleId(3, "digest", Into(cancelled));
    chooser->Cancel();
    RunFrames(2);
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->success);
}

TEST_F(PhoneAppleSignInTest, EachIdentityTokenIsBoundToTheNonceDigestItWasAskedWith) {
    using Tarnwick::Core::AppleLoginProvider;
    // The sign-in receives only the digest, while the check below is given the raw nonce. With one
    // nonce per login, each token can be tried against its own nonce and against a wrong one.
    const std::string nonce = AppleLoginProvider::CalculateNonce(), other = AppleLoginProvider::CalculateNonce();
    std::optional<Answer> full, quick;
    apple->LoginWithAppleId(3, AppleLoginProvider::ComputeSHA256Hash(nonce), Into(full));
    ASSERT_TRUE(chooser->Choose("a-ann"));
    RunFrames(2);
    apple->QuickLogin(AppleLoginProvider::ComputeSHA256Hash(other), Into(quick));
    RunFrames(2);
    ASSERT_TRUE(full && full->credential && quick && quick->credential);
    auto proven = [](const Answer& answer, const std::string& raw) {
        return Kelvo::Local::AccountService::ProvenUser("identity-key", "apple.kelvo", answer.credential->identityToken,
                                                        raw);
    };
    EXPECT_EQ(proven(*full, nonce), "a-ann");
    EXPECT_EQ(proven(*quick, other), "a-ann");
    EXPECT_FALSE(proven(*full, other)) << "a token asked for with one nonce is redeemed with another";
    EXPECT_FALSE(proven(*quick, ""));
}

}  // namespace PhoneTests

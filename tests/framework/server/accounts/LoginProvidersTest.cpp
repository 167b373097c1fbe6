/*
 * Runs the Play Games, Game Center, Apple and Facebook login providers against scripted services,
 * without a network or a device. A test starts a sign-in, lets a fake hold the callback, answers
 * it by hand and pumps frames until the task ends. It then checks the answer, the login record
 * shared by the providers, and in some tests the text saved in the store. The Apple and Facebook
 * fakes stand next to their tests, while the games service comes from the fixture header. The
 * login record itself is tested here too, since the providers keep their user ids in it.
 */
#include "engine/data/JsonSerializer.h"
#include "framework/server/accounts/PlayGamesFixture.h"
#include "framework/server/accounts/providers/AppleLoginProvider.h"
#include "framework/server/accounts/providers/FacebookLoginProvider.h"
#include "framework/server/accounts/providers/GameCenterLoginProvider.h"

namespace AccountsTests {

// Puts a Game Center provider beside the inherited Play Games one. Both use the same login record,
// persistence and fake service, so what one does to the service's session shows in the other.
class LoginProvidersTest : public PlayGamesTest {
protected:
    void SetUp() override {
        // The base must run first: the object, login record and persistence used below are those
        // of the inherited fixtures.
        PlayGamesTest::SetUp();
        gameCenter = object->AddComponent<GameCenterLoginProvider>();
        // Two Construct calls pass different things: this one the login record and its
        // persistence, the next one the service.
        gameCenter->LoginProviderBase::Construct(playerLogin, persistence);
        gameCenter->Construct(fake);
    }
    Ref<GameCenterLoginProvider> gameCenter;
};

// The two providers judge an id differently. Game Center accepts "gamer" although nothing is
// stored and nobody signed in, but refuses null and the empty string. Play Games compares with its
// stored entry, so null equals a missing entry, while an empty string does not.
TEST_F(LoginProvidersTest, UserIdsMatchByProvider) {
    struct Case {
        std::optional<std::string> id;
        bool gameCenter, playGames;
    };
    // Nothing stored: Play Games matches only no id at all.
    for (const Case& c : {Case{std::nullopt, false, true}, Case{"", false, false}, Case{"gamer", true, false}})
        EXPECT_EQ(std::pair(gameCenter->IsUserIdSame(c.id), playGames->IsUserIdSame(c.id)),
                  std::pair(c.gameCenter, c.playGames))
            << c.id.value_or("<null>");
    // The entry is written straight into the record and the fake stays signed out, so the match
    // below can come only from the record.
    playerLogin->loginData()->AddLoggedProvider(PlayGamesLoginProvider::kProviderId, "gamer");
    EXPECT_TRUE(playGames->IsUserIdSame("gamer"));
    EXPECT_FALSE(playGames->IsUserIdSame("other"));
}

// Play Games passes each LoginAsync on to the service, unlike the Apple and Facebook providers
// further down, which join overlapping calls. The first call succeeds and the second fails, which
// shows that a late failure undoes nothing.
TEST_F(LoginProvidersTest, SignInsStoreTheEntryAndEachCallAsksTheService) {
    std::vector<std::string> heard;
    // The broken listener is subscribed ahead of the good one, so the id can reach the second only
    // if the provider catches what each listener throws.
    playGames->SubscribeLogged(&heard, [](const std::string&) { throw std::runtime_error("a listener broke"); });
    playGames->SubscribeLogged(&heard, [&](const std::string& id) { heard.push_back(id); });
    auto first = playGames->LoginAsync();
    auto second = playGames->LoginAsync();
    ASSERT_EQ(fake->pending.size(), 2u) << "overlapping sign-ins are not joined";
    // Answers go out in the order of asking: the yes belongs to the first call, the no to the
    // second.
    fake->Answer(true);
    fake->Answer(false);
    ASSERT_TRUE(RunUntil([&] { return first.IsDone() && second.IsDone(); }));
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result());
    // One id and one logged exception for two answers: listeners are told of the success only.
    EXPECT_EQ(heard, std::vector<std::string>{"gamer"});
    EXPECT_EQ(CountLines("a listener broke"), 1u);
    EXPECT_EQ(playGames->userId(), "gamer") << "a failed sign-in keeps the entry";
    EXPECT_NE(store->GetString("PlayerLoginData").find("gamer"), std::string::npos) << "saved at once";

    // Both providers log out before anything is checked, so the checks show the joint result, not
    // which call ended the service's session.
    gameCenter->Logout();
    playGames->Logout();
    EXPECT_FALSE(playGames->isLogged());
    EXPECT_FALSE(playGames->userId());
    EXPECT_FALSE(fake->signedIn);
}

// The silent sign-in is requested before consent and must stay idle until consent arrives. The
// fake answers it inside the call, so no pending callback needs an answer.
TEST_F(LoginProvidersTest, PlayGamesSignsInSilentlyOnlyAfterConsent) {
    fake->knowsPlayer = true;
    auto silent = playGames->SignInSilentlyAfterConsent();
    // These frames give the task a chance to run too early; without them the check below would
    // prove little.
    RunFrames(3);
    EXPECT_FALSE(fake->activated);
    gdpr->GiveConsent(7);
    ASSERT_TRUE(RunUntil([&] { return silent.IsDone(); }));
    EXPECT_TRUE(fake->activated);
    EXPECT_TRUE(playGames->isAuthenticated());
    EXPECT_EQ(playGames->userId(), "gamer");
    // No test code answers a sign-in here, so the credential has to come from the session already
    // open. Its secret equals the user id because the fake hands that out as the server auth code.
    auto credential = Await(playGames->GenerateFirebaseCredentialAsync());
    ASSERT_TRUE(credential);
    EXPECT_EQ(credential->providerId, PlayGamesLoginProvider::kProviderId);
    EXPECT_EQ(credential->secret, "gamer");
}

// Asking for a credential while signed out starts a sign-in by itself, at once and before any
// frame runs. When that is refused, the task still completes, with an empty credential and one log
// line instead of an exception.
TEST_F(LoginProvidersTest, NoCredentialWithoutASignIn) {
    auto credential = playGames->GenerateFirebaseCredentialAsync();
    ASSERT_EQ(fake->pending.size(), 1u);
    fake->Answer(false);
    EXPECT_FALSE(Await(credential));
    EXPECT_EQ(CountLines("GPGS authentication failed. Firebase credentials cannot be generated."), 1u);
}

// One record holds a separate login for each environment. The test registers in the first,
// switches to "staging" and saves both, then loads them into a new component.
TEST_F(LoginProvidersTest, TheLoginRecordKeepsEachEnvironment) {
    const Engine::Json fresh = Engine::JsonSerializer::Write(*New<PlayerLoginInfo>());
    EXPECT_EQ(fresh.Find("token")->AsString(), "");
    EXPECT_TRUE(fresh.Find("firebaseAccountId")->IsNull()) << "no account until the game server names one";
    auto data = playerLogin->loginData();
    // Registration needs both the token and the account id: neither gives false, the token alone
    // still false, both give true.
    EXPECT_FALSE(data->GetLogin()->isAlreadyRegistered());
    data->GetLogin()->token = "secret";
    EXPECT_FALSE(data->GetLogin()->isAlreadyRegistered());
    data->GetLogin()->firebaseAccountId = "account-1";
    EXPECT_TRUE(data->GetLogin()->isAlreadyRegistered());
    persistence->Save(*data);

    // Init selects the entry of another environment, which starts empty. The registered one stays
    // in the record, as the two entries after reloading show.
    data->Init("staging");
    EXPECT_TRUE(data->GetLogin()->token.empty());
    // A provider has one entry at most: adding "b" replaces "a". Removing an unknown provider
    // changes nothing.
    data->AddLoggedProvider("games.test", "a");
    data->AddLoggedProvider("games.test", "b");
    data->RemoveLoggedProvider("absent");
    EXPECT_EQ(data->GetLogin()->loggedProviders, (std::map<std::string, std::string>{{"games.test", "b"}}));
    persistence->Save(*data);

    // A second component has none of the first one's memory, so account-1 can reach it only
    // through the saved text.
    auto reloaded = object->AddComponent<PlayerLogin>();
    reloaded->Load(*persistence, "test");
    EXPECT_EQ(reloaded->loginData()->GetLogin()->firebaseAccountId, "account-1");
    EXPECT_EQ(reloaded->loginData()->loginInfos.size(), 2u);
}

// The registration flag is written for readers of the file but worked out again from token and
// account after loading. Member order is part of the check, both in the list and in the full text
// compared below.
TEST_F(LoginProvidersTest, TheStoredRecordCarriesTheRegistrationAndReadsFilesWithOrWithoutIt) {
    const Engine::Json fresh = Engine::JsonSerializer::Write(*New<PlayerLoginInfo>());
    std::vector<std::string> members;
    for (const Engine::JsonMember& member : fresh.members()) members.push_back(member.key);
    EXPECT_EQ(members, (std::vector<std::string>{"token", "firebaseAccountId", "loggedProviders", "flagData",
                                                 "registerTimestamp", "mainTutorialFininshed", "isAlreadyRegistered"}));
    // Older files lack the member; a stored value, even a stale one, is never believed over the token and account.
    for (const char* registered : {"", R"(,"isAlreadyRegistered":false)"}) {
        SCOPED_TRACE(registered);
        // Builds the text in two forms: the first pass adds nothing, the second a stale false
        // after the tutorial member. The closing braces end the "test" entry, the map and the
        // record.
        store->SetString("PlayerLoginData",
                         std::string(R"({"loginInfos":{"other":{"token":""},"test":{"token":"t","firebaseAccountId":)"
                                     R"("acc","mainTutorialFininshed":true)") +
                             registered + "}}}");
        auto login = object->AddComponent<PlayerLogin>();
        login->Load(*persistence, "test");
        // True in both passes, because "t" and "acc" are present; the stored false of the second
        // pass has no effect.
        EXPECT_TRUE(login->loginData()->GetLogin()->isAlreadyRegistered());
        EXPECT_TRUE(login->loginData()->GetLogin()->mainTutorialFininshed);
        persistence->Save(*login->loginData());
        // Saving fills in what the loaded text lacked. The "other" entry had only an empty token
        // and comes back with a null account, empty maps, a zero timestamp and two false flags.
        EXPECT_EQ(store->GetString("PlayerLoginData"),
                  R"({"loginInfos":{"other":{"token":"","firebaseAccountId":null,"loggedProviders":{},"flagData":{},)"
                  R"("registerTimestamp":0,"mainTutorialFininshed":false,"isAlreadyRegistered":false},"test":{)"
                  R"("token":"t","firebaseAccountId":"acc","loggedProviders":{},"flagData":{},"registerTimestamp":0,)"
                  R"("mainTutorialFininshed":true,"isAlreadyRegistered":true}}})");
    }
}

/// The Apple library: quick sign-ins answer at once as scripted, interactive ones wait for the test.
class FakeApple : public Engine::Object, public IAppleSignIn {
public:
    // Runs the callback before returning, so the provider has to cope with an answer that arrives
    // while it is still asking.
    void QuickLogin(const std::string& nonceDigest, SignInCallback done) override {
        digests.push_back(nonceDigest);
        done(quickSucceeds, quickCredential, quickSucceeds ? "" : "no authorised Apple ID");
    }
    // The options are checked inside the fake, so every interactive sign-in is covered without a
    // line in the test. The digest joins the same list as those of quick sign-ins, which makes the
    // last element the latest request of either kind.
    void LoginWithAppleId(int options, const std::string& nonceDigest, SignInCallback done) override {
        EXPECT_EQ(options, 3);
        digests.push_back(nonceDigest);
        pending.push_back(std::move(done));
    }
    // Answers that the user is authorised whenever asked; the counter is what lets a test prove
    // that nobody asked.
    void GetCredentialState(const std::string& /*userId*/, std::function<void(CredentialState)> done,
                            std::function<void(const std::string&)> /*failed*/) override {
        ++stateQueries;
        done(CredentialState::Authorized);
    }
    void Update() override {}

    bool quickSucceeds = false;
    // Handed over unchanged even on success, so a test can script a quick sign-in that succeeds
    // with an empty identity token.
    std::optional<AppleIdCredential> quickCredential;
    std::vector<SignInCallback> pending;
    std::vector<std::string> digests;
    int stateQueries = 0;
};

// The known SHA-256 result for "abc" fixes both the algorithm and the lowercase hexadecimal form.
TEST(AppleNonce, IsThirtyTwoLettersAndDigitsAndAppleSeesItsDigest) {
    const std::string nonce = AppleLoginProvider::CalculateNonce();
    EXPECT_EQ(nonce.size(), 32u);
    // The cast matters: std::isalnum is undefined for a negative char.
    EXPECT_TRUE(
        std::all_of(nonce.begin(), nonce.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    EXPECT_NE(nonce, AppleLoginProvider::CalculateNonce());
    EXPECT_EQ(AppleLoginProvider::ComputeSHA256Hash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Overlapping Apple sign-ins share one request, and the identity token it yields serves one
// credential. The next credential needs a new sign-in, quick first and then interactive.
TEST_F(LoginProvidersTest, AppleSignInsAreSharedAndServeOneCredentialEach) {
    auto fakeApple = New<FakeApple>();
    auto apple = object->AddComponent<AppleLoginProvider>();
    apple->LoginProviderBase::Construct(playerLogin, persistence);
    apple->Construct(fakeApple);
    RunFrames(1);
    EXPECT_EQ(fakeApple->stateQueries, 0) << "no stored Apple user to ask about";

    auto first = apple->LoginAsync();
    auto second = apple->LoginAsync();
    ASSERT_EQ(fakeApple->pending.size(), 1u);
    fakeApple->pending[0](true, AppleIdCredential{"apple-user", "identity-token"}, "");
    // Emptied so that the later wait for a pending sign-in cannot be satisfied by this answered
    // one.
    fakeApple->pending.clear();
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(apple->userId(), "apple-user");

    // Served from the finished sign-in: nothing is pending and nobody answers a new request.
    auto credential = Await(apple->GenerateFirebaseCredentialAsync());
    ASSERT_TRUE(credential);
    EXPECT_EQ(credential->secret, "identity-token");
    EXPECT_EQ(credential->nonce.size(), 32u);
    // The credential carries the plain nonce while Apple was given only its digest. The two must
    // belong to the same request, hence the comparison with the latest digest.
    EXPECT_EQ(AppleLoginProvider::ComputeSHA256Hash(credential->nonce), fakeApple->digests.back());

    // A quick sign-in without an identity token leads to the interactive one.
    fakeApple->quickSucceeds = true;
    fakeApple->quickCredential = AppleIdCredential{"apple-user", ""};
    auto next = apple->GenerateFirebaseCredentialAsync();
    ASSERT_TRUE(RunUntil([&] { return !fakeApple->pending.empty(); }));
    fakeApple->pending[0](false, std::nullopt, "cancelled");
    EXPECT_FALSE(Await(next));
    EXPECT_EQ(CountLines("#AppleLoginProvider# Sign in with Apple failed \"cancelled\""), 1u);
    // The cancelled attempt does not undo the earlier sign-in.
    EXPECT_TRUE(apple->isAuthenticated());
    apple->Logout();
    EXPECT_TRUE(apple->isAuthenticated()) << "a logout does not sign out of Apple";
    EXPECT_FALSE(apple->isLogged());
}

}  // namespace AccountsTests

namespace AccountsTests {

/// The social network's SDK as a test scripts it: initialised or not, and each login answered by hand.
class FakeSocialSdk : public SDKProviders::FacebookProvider {
public:
    bool isInitialized() const override { return initialized; }
    // Follows the token, so a test logs the user in or out by setting or resetting that one field.
    bool isLoggedIn() const override { return static_cast<bool>(token); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback done) override {
        asked = permissions;
        pending.push_back(std::move(done));
    }
    void LogOut() override {
        ++logOuts;
        token.reset();
    }
    std::optional<SDKProviders::FacebookAccessToken> currentAccessToken() const override { return token; }

    bool initialized = false;
    std::optional<SDKProviders::FacebookAccessToken> token;
    std::vector<std::string> asked;
    std::vector<LoginCallback> pending;
    int logOuts = 0;
};

// A login asked for before the SDK is initialised waits instead of failing, and a second call
// joins the first. The second half shows that a login without a token fails and leaves the stored
// user id alone.
TEST_F(LoginProvidersTest, TheSocialNetworkSignInWaitsForItsSdkAndIsShared) {
    auto sdk = object->AddComponent<FakeSocialSdk>();
    auto facebook = object->AddComponent<FacebookLoginProvider>();
    facebook->LoginProviderBase::Construct(playerLogin, persistence);
    facebook->Construct(sdk);
    facebook->Logout();
    EXPECT_EQ(sdk->logOuts, 0) << "nothing to log out of";

    auto first = facebook->LoginAsync();
    auto second = facebook->LoginAsync();
    RunFrames(3);
    EXPECT_TRUE(sdk->pending.empty()) << "the SDK is not ready yet";
    sdk->initialized = true;
    ASSERT_TRUE(RunUntil([&] { return !sdk->pending.empty(); }));
    EXPECT_EQ(sdk->pending.size(), 1u);
    EXPECT_EQ(sdk->asked, (std::vector<std::string>{"public_profile", "email"}));
    // Set before the callback runs, so the provider finds the same token in the result and in the
    // SDK.
    sdk->token = SDKProviders::FacebookAccessToken{"access-secret", "fb-7"};
    sdk->pending[0](SDKProviders::FacebookLoginResult{"", sdk->token});
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(facebook->userId(), "fb-7") << "the user id is stored, never the token";
    EXPECT_EQ(store->GetString("PlayerLoginData").find("access-secret"), std::string::npos);
    auto credential = Await(facebook->GenerateFirebaseCredentialAsync());
    ASSERT_TRUE(credential);
    EXPECT_EQ(credential->secret, "access-secret");

    // Ends the SDK's session without going through the provider, so the stored user id is still
    // there when the new login fails.
    sdk->token.reset();
    auto failed = facebook->LoginAsync();
    // The answered callback was never removed from the list, so the new request is the second
    // element and is answered at index 1.
    ASSERT_TRUE(RunUntil([&] { return sdk->pending.size() == 2; }));
    sdk->pending[1](SDKProviders::FacebookLoginResult{});
    EXPECT_FALSE(Await(failed));
    EXPECT_EQ(CountLines("FB access token is null"), 1u);
    EXPECT_EQ(facebook->userId(), "fb-7");
}

}  // namespace AccountsTests

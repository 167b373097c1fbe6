/*
 * Supplies a scripted games service and a fixture that wires a Play Games provider to it and to a
 * consent module. Interactive sign-ins queue up until a test calls Answer, while silent ones and
 * the other requests are answered inside the call. Most answers depend on one signed-in flag,
 * which tests may read or set directly.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/server/accounts/AccountsFixture.h"
#include "framework/server/accounts/providers/PlayGamesLoginProvider.h"
#include "framework/server/consent/GDPRModule.h"

namespace AccountsTests {

/// A games service whose sign-ins a test answers, in the order they were asked.
class FakeGames : public Engine::Object, public IPlayGamesPlatform {
public:
    void Authenticate(AuthenticationCallback done) override { pending.push_back(std::move(done)); }
    bool authenticated() const override { return signedIn; }
    std::string localUserId() const override { return signedIn ? user : ""; }
    void RequestServerAuthCode(std::function<void(const std::string&)> done) override {
        done(signedIn ? user : "");  // the fake service reads the code as the user id
    }
    void Activate(const ClientConfiguration& /*configuration*/, bool /*debugLogs*/) override { activated = true; }
    // Skips the queue and sets the session from knowsPlayer, so an unknown player ends up signed
    // out even after an earlier success.
    void AuthenticateSilently(AuthenticationCallback done) override {
        signedIn = knowsPlayer;
        done(signedIn, "silent");
    }
    void SignOut() override { signedIn = false; }
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) override {
        reported.emplace_back(id, percent);
        done(signedIn);
    }
    // Signed out, the caller gets an empty list, whatever is stored.
    void LoadAchievements(AchievementsCallback done) override { done(signedIn ? stored : AchievementList()); }
    void ShowAchievementsUI() override { ++achievementPages; }
    void ShowLeaderboardUI() override { ++leaderboardPages; }
    // Needs at least one pending sign-in. A refusal leaves an open session open. The flag is set
    // first so that the callback sees the new state, and the entry is removed before the call
    // because the callback may ask again and change the list.
    void Answer(bool success) {
        signedIn = signedIn || success;
        auto done = pending.front();
        pending.erase(pending.begin());
        done(success, success ? "welcome" : "no");
    }

    using AchievementList = std::vector<Tarnwick::Core::AchievementProgress>;

    std::vector<AuthenticationCallback> pending;
    std::vector<std::pair<std::string, double>> reported;
    AchievementList stored;
    int achievementPages = 0;
    int leaderboardPages = 0;
    std::string user = "gamer";
    bool signedIn = false;
    bool knowsPlayer = false;
    bool activated = false;
};

/// The accounts with a Play Games provider over the fake games service, and the consent module it waits for.
class PlayGamesTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        gdpr = object->AddComponent<GDPRModule>();
        playGames = object->AddComponent<PlayGamesLoginProvider>();
        // The login record and persistence go in before the consent module and the service.
        playGames->LoginProviderBase::Construct(playerLogin, persistence);
        playGames->Construct(gdpr, fake);
    }
    Ref<FakeGames> fake = New<FakeGames>();
    Ref<GDPRModule> gdpr;
    Ref<PlayGamesLoginProvider> playGames;
};

}  // namespace AccountsTests

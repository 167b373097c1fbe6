#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::Core {

/// One of the local user's achievements as the games service keeps it.
struct AchievementProgress {
    std::string id;
    double percentCompleted = 0;
};

/// The engine side of a platform's games service: a local user that authenticates with a callback, the proof
/// of that sign-in which the account service accepts, and the user's achievements. Callbacks arrive on the main
/// loop.
class ISocialPlatform {
public:
    using AuthenticationCallback = std::function<void(bool success, const std::string& message)>;
    using AchievementsCallback = std::function<void(const std::vector<AchievementProgress>& achievements)>;

    virtual ~ISocialPlatform() = default;
    /// May show the platform's sign-in screen.
    virtual void Authenticate(AuthenticationCallback done) = 0;
    virtual bool authenticated() const = 0;
    /// The local user's id; empty when nobody is signed in.
    virtual std::string localUserId() const = 0;
    /// A fresh one-time proof of the sign-in (a server auth code), signing in again when needed; empty on failure.
    virtual void RequestServerAuthCode(std::function<void(const std::string& code)> done) = 0;
    /// Sends the signed-in user's progress of one achievement; `done` tells whether the service took it.
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
    /// The signed-in user's achievements; an empty list when nobody is signed in.
    virtual void LoadAchievements(AchievementsCallback done) = 0;
    /// The service's own pages of the signed-in user's achievements and leaderboards.
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// The Play Games plug-in: a social platform that also signs in without a screen and signs out.
class IPlayGamesPlatform : public ISocialPlatform {
public:
    struct ClientConfiguration {
        bool requestServerAuthCode = true;
        bool forceRefresh = false;
        bool requestIdToken = true;
    };
    /// Sets the plug-in up and makes it the engine's active social platform.
    virtual void Activate(const ClientConfiguration& configuration, bool debugLogs) = 0;
    /// Signs in a player known to the platform on this device, without a screen.
    virtual void AuthenticateSilently(AuthenticationCallback done) = 0;
    virtual void SignOut() = 0;
};

}  // namespace Tarnwick::Core

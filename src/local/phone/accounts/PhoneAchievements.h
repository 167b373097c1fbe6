#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "framework/server/accounts/providers/ISocialPlatform.h"

namespace Kelvo::Local {

/// The games services' achievements on the phone: each user's progress per achievement, kept in a file so that it
/// outlives a restart and another game's run, as the service's own servers would keep it; and the service's page of
/// a user's achievements while it is on screen.
class PhoneAchievements : public Engine::Object {
public:
    static void Describe(Engine::Type<PhoneAchievements>& type) { type.Name("Kelvo::Local::PhoneAchievements"); }
    explicit PhoneAchievements(std::filesystem::path stateFile);

    /// The service keeps the highest progress it was told, as the services do.
    void Report(const std::string& user, const std::string& achievementId, double percent);
    std::vector<Tarnwick::Core::AchievementProgress> Load(const std::string& user) const;
    /// The user's progress of one achievement; none when it was never reported.
    std::optional<double> ProgressOf(const std::string& user, const std::string& achievementId) const;

    /// The achievements page: the user it shows, while it is on screen.
    void OpenPage(const std::string& user) { m_PageUser = user; }
    const std::optional<std::string>& pageUser() const { return m_PageUser; }
    void ClosePage() { m_PageUser.reset(); }
    /// The page's text: one line per achievement with its progress.
    std::string Describe(const std::string& user) const;

private:
    void Save() const;

    std::filesystem::path m_StateFile;
    std::map<std::string, std::map<std::string, double>> m_Progress;
    std::optional<std::string> m_PageUser;
};

}  // namespace Kelvo::Local

/*
 * Holds each user's percentages in a nested map and mirrors that map in a JSON file. The
 * constructor fills the map from the file, Report raises a value and rewrites the whole file, and
 * the reading methods answer from memory alone. The file is therefore read only at construction,
 * and a change made to it later from outside is overwritten by the next save.
 */
#include "local/phone/accounts/PhoneAchievements.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WholeFile.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneAchievements);

PhoneAchievements::PhoneAchievements(std::filesystem::path stateFile) : m_StateFile(std::move(stateFile)) {
    const auto text = Engine::WholeFile::Read(m_StateFile);
    if (!text) return;
    try {
        const Engine::Json file = Engine::Json::Parse(*text);
        for (const auto& user : file.members())
            for (const auto& achievement : user.value.members())
                m_Progress[user.key][achievement.key] = achievement.value.AsFloat();
    } catch (const std::exception& error) {
        Engine::Log::Warning("#Phone# the achievements file {} is broken ({}): starting afresh",
                             m_StateFile.filename().string(), error.what());
        // Entries read before the error go too, so that half a file is not taken for the whole.
        m_Progress.clear();
    }
}

void PhoneAchievements::Report(const std::string& user, const std::string& achievementId, double percent) {
    // A new achievement starts at 0 here, so a first report of 0 stops at the next line, unsaved.
    // With 40 kept, a report of 25 changes nothing, while 60 replaces it and is written out.
    double& kept = m_Progress[user][achievementId];
    if (percent <= kept) return;
    kept = percent;
    Engine::Log::Info("#Phone# achievement {} at {:.1f} %", achievementId, percent);
    Save();
}

std::vector<Tarnwick::Core::AchievementProgress> PhoneAchievements::Load(const std::string& user) const {
    std::vector<Tarnwick::Core::AchievementProgress> list;
    const auto found = m_Progress.find(user);
    if (found == m_Progress.end()) return list;
    for (const auto& [id, percent] : found->second) list.push_back({id, percent});
    return list;
}

std::optional<double> PhoneAchievements::ProgressOf(const std::string& user, const std::string& achievementId) const {
    const auto found = m_Progress.find(user);
    if (found == m_Progress.end()) return std::nullopt;
    const auto achievement = found->second.find(achievementId);
    if (achievement == found->second.end()) return std::nullopt;
    return achievement->second;
}

std::string PhoneAchievements::Describe(const std::string& user) const {
    const auto list = Load(user);
    if (list.empty()) return "No achievements unlocked yet.";
    std::string text;
    // Report keeps values above 100 as they came, so the cap is applied here: 120 reads "100 %".
    for (const auto& achievement : list)
        text += fmt::format("{}{}: {:.0f} %", text.empty() ? "" : "\n", achievement.id,
                            std::min(achievement.percentCompleted, 100.0));
    return text;
}

void PhoneAchievements::Save() const {
    Engine::Json file = Engine::Json::Object();
    for (const auto& [user, achievements] : m_Progress) {
        Engine::Json& entry = file[user];
        entry = Engine::Json::Object();
        for (const auto& [id, percent] : achievements) entry[id] = percent;
    }
    Engine::AtomicFile::Write(m_StateFile, file.Dump(2));
}

}  // namespace Kelvo::Local

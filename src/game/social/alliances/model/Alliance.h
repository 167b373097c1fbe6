#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/social/alliances/model/AllianceLevels.h"

namespace Kelvo::Alliances {

/// An alliance as the game shows it: the player's own, or one found by a search. Its level, member limit and
/// settings come from its record and the levels every alliance shares.
class Alliance : public Tarnwick::Core::DataAccessObject<Alliance, KelvoAllianceDataRaw> {
public:
    static void Describe(Engine::Type<Alliance>& type) { type.Name("Kelvo::Alliances::Alliance"); }

    enum class JoinType { Now = 1, Apply = 2, Both = 3 };
    static constexpr const char* defaultCountry = "noflag";
    static constexpr int32_t defaultEmblem = 1;

    explicit Alliance(Engine::Ref<AllianceLevels> levels = {}) : m_Levels(std::move(levels)) {}

    const std::string& id() const { return raw().id; }
    const std::string& name() const { return raw().name; }
    const std::string& tag() const { return raw().tag; }
    int32_t memberCount() const { return raw().memberCount; }
    int32_t alliancePower() const { return raw().alliancePower; }
    int32_t powerFightGroup() const { return raw().powerFightGroup; }
    const std::map<int32_t, int64_t>& levelTimestamps() const { return raw().levels; }
    int64_t totalExperience() const { return raw().totalXP; }
    void SetTotalExperience(int64_t experience) { rawData().totalXP = experience; }
    int32_t requiredPower() const { return raw().requiredPower; }
    void SetRequiredPower(int32_t power) { rawData().requiredPower = power; }
    bool autoKick() const { return raw().autoKick; }
    void SetAutoKick(bool on) { rawData().autoKick = on; }
    int32_t autoKickDays() const { return raw().autoKickDays; }
    void SetAutoKickDays(int32_t days) { rawData().autoKickDays = days; }
    int32_t numberOfNameChanges() const { return raw().nameChanges; }
    void SetNumberOfNameChanges(int32_t count) { rawData().nameChanges = count; }
    int32_t numberOfMessageChanges() const { return raw().recruitMessageChanges; }
    void SetNumberOfMessageChanges(int32_t count) { rawData().recruitMessageChanges = count; }
    int32_t powerFightPoints() const { return raw().powerFightPoints; }
    void SetPowerFightPoints(int32_t points) { rawData().powerFightPoints = points; }
    const std::string& recruitMessage() const { return raw().recruitMessage; }

    /// The flag's code; "noflag" for none.
    std::string country() const { return raw().country.empty() ? defaultCountry : raw().country; }
    void SetCountry(std::string code) { rawData().country = std::move(code); }
    /// The emblem's number; 1 for a text that is no whole number.
    int32_t icon() const;
    void SetIcon(int32_t emblem) { rawData().icon = std::to_string(emblem); }
    JoinType joinType() const { return raw().autoJoin ? JoinType::Now : JoinType::Apply; }
    void SetJoinType(JoinType type) { rawData().autoJoin = type == JoinType::Now; }
    /// The name with the tag after it in brackets, in the alliance green.
    std::string nameWithTag() const;

    Engine::Ref<AllianceLevel> currentLevel() const;
    Engine::Ref<AllianceLevel> nextLevel() const;
    Engine::Ref<AllianceLevel> maxLevel() const;
    bool isMaxLevel() const;
    int32_t maxMembers() const;
    int64_t currentLevelExperience() const;
    /// -1 at the last level.
    int64_t currentLevelMaxExperience() const;
    /// 0 at the last level, and where the next level starts where this one does.
    float currentLevelExperienceProgress() const;

    /// An independent copy of the record, as settings changes compare two of them.
    Engine::Ref<KelvoAllianceDataRaw> MakeSnapShot() const;
    /// Sets the count of members and their summed power.
    void UpdateCountAndPower(int32_t members, int32_t power);

private:
    Engine::Ref<AllianceLevels> m_Levels;
};

}  // namespace Kelvo::Alliances

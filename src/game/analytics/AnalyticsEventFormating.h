#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/data/Json.h"
#include "game/analytics/AnalyticValue.h"
#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/modes/arena/ArenaMissionBase.h"

namespace Kelvo {
class CampaignMission;
class DailyOpMission;
class DarkZoneMission;
class DatabaseReward;
class GameReward;
class Hero;
class IMission;
class Raid;
}  // namespace Kelvo

/// Formatters that flatten game objects into analytics parameter values, mostly compact JSON texts so that a
/// structured value fits one text parameter.
namespace Kelvo::AnalyticsEventFormating {

/// The members of one structure, in their order.
using StructurePairs = std::vector<std::pair<std::string, Engine::Json>>;

/// Several values packed into one analytics parameter: a compact JSON array that holds one object with the
/// members in the order given.
std::string GetStructureFormat(const StructurePairs& pairs);
/// One object a structure, in order.
std::string GetRepeatStructureFormat(const std::vector<StructurePairs>& structures);
/// A mission's class as analytics name it: its namespaces and name joined by points (Kelvo.DailyOpMission).
std::string MissionTypeName(const IMission& mission);
/// The campaign mission's difficulty, world, district and mission, and its type name cut to what is left of 80
/// characters; its numbers as texts when `stringOnly`. Without a mission every member is the text "null".
std::string GetStructureFormat(const CampaignMission* mission, bool stringOnly);
/// The daily operation's element, number and type name.
std::string GetStructureFormat(const DailyOpMission* mission, bool stringOnly);
/// The dark-zone mission's number and stage.
std::string GetStructureFormat(const DarkZoneMission* mission, bool stringOnly);
/// A hero's id and total power.
std::string GetStructureFormat(Hero& hero);

/// One pair a reward, "reward1", "reward2"..., each an array of one object with its type, id ("null" without
/// one) and amount.
AnalyticPairs GetRewardsFormattedData(const std::vector<Engine::Ref<GameReward>>& rewards);
AnalyticPairs GetRewardsFormattedData(const std::vector<Engine::Ref<DatabaseReward>>& rewards);
/// reward12 gives reward_12: the first run of letters followed by digits, split by "_"; "_" without one.
std::string RewardKeyFormat(const std::string& key);
/// The text without its first and last character: a reward's object without the array's brackets.
std::string RewardValueFormat(const AnalyticValue& value);

/// The frame-rate samples in chunks "fps1", "fps2"... whose JSON texts stay under 100 characters.
AnalyticPairs GetFpsFormattedData(const std::vector<int32_t>& samples);
/// One object a hero in order, skipping none: "leader" "True" for the leader, the hero's analytics id and power.
std::string GetRepeatStructureFormat(const std::vector<Engine::Ref<Hero>>& heroes, const Engine::Ref<Hero>& leader);
/// One object a hero present: its analytics id and how often its ability was used.
std::string GetAbilitiesUsedFormattedData(const std::vector<std::pair<Engine::Ref<Hero>, int32_t>>& uses);
/// The good and perfect reloads, as an object.
std::string GetSuccessReloadFormat(int32_t good, int32_t perfect);
/// The failed reloads tapped outside the zone and let pass, as an object.
std::string GetFailedReloadFormat(int32_t pressed, int32_t notPressed);
/// A raid's id without "ID_", its slots as letters (E any, M a faction, element or class, H a hero) and its
/// whole hours.
std::string GetRaidFormat(const Raid& raid);
/// The raids not started yet, under the prefix and their place in the whole list from one.
AnalyticPairs GetRaidsStructureFormat(const std::vector<Engine::Ref<Raid>>& raids, const std::string& prefix);
/// The arena's rule as one object: the numbers of the weapon class, element and faction the mission asks for.
std::string GetArenaRule(const ArenaMissionBase::Snapshot& mission);
/// An arena mission as one object, written indented: its target type's number, the wave it starts from, its name,
/// the scene and the scene's mission number.
std::string GetArenaMissionID(const ArenaMissionBase::Snapshot& mission, const ArenaSnapshot& data);
/// An item's id and an amount.
std::string GetItemId(const std::string& param, int32_t amount);
/// Milliseconds since `startTime` on the unscaled clock, truncated.
int32_t ResponseTime(float startTime);
/// A text in lower case, whatever the device's language.
std::string Lower(std::string text);
/// An enumeration's name in lower case.
template <class E>
std::string LowerName(E value) {
    return Lower(Engine::TypeOf<E>().EnumName(static_cast<int64_t>(value)));
}

}  // namespace Kelvo::AnalyticsEventFormating

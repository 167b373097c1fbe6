#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/data/Json.h"
#include "game/analytics/AnalyticValue.h"

namespace Kelvo {
class DatabaseReward;
class GameReward;
class Hero;
class Raid;
}  // namespace Kelvo

/// Formatters that flatten game objects into analytics parameter values, mostly compact JSON texts so that a
/// structured value fits one text parameter.
namespace Kelvo::AnalyticsEventFormating {

/// Several values packed into one analytics parameter: a compact JSON array that holds one object with the
/// members in the order given.
std::string GetStructureFormat(const std::vector<std::pair<std::string, Engine::Json>>& pairs);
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
/// A raid's id without "ID_", its slots as letters (E any, M a faction, element or class, H a hero) and its
/// whole hours.
std::string GetRaidFormat(const Raid& raid);
/// The raids not started yet, under the prefix and their place in the whole list from one.
AnalyticPairs GetRaidsStructureFormat(const std::vector<Engine::Ref<Raid>>& raids, const std::string& prefix);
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

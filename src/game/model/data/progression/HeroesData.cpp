/*
 * Creates hero records on demand and writes experience into them, telling listeners whether the
 * level was set along with it.
 */
#include "game/model/data/progression/HeroesData.h"

namespace Kelvo {

// Creating first ensures that at() finds the key and the record is not null.
HeroDataRaw& HeroesData::GetHeroData(const std::string& id) {
    CreateHero(id);
    return *rawData().heroes.at(id);
}

void HeroesData::CreateHero(const std::string& id) {
    auto& heroes = rawData().heroes;
    auto found = heroes.find(id);
    // A null record in a reply reads as absent.
    if (found == heroes.end() || !found->second) heroes[id] = HeroDataRaw::CreateNewData();
}

void HeroesData::AddXpAndLevelToHero(const std::string& id, int32_t newLevel, int32_t newExperience) {
    HeroDataRaw& hero = GetHeroData(id);
    // Both values are stored before the event, so listeners read the new pair.
    hero.SetLevel(newLevel);
    hero.experience = newExperience;
    HeroExperienceChanged.Raise(true);
}

void HeroesData::AddXpToHero(const std::string& id, int32_t newExperience) {
    GetHeroData(id).experience = newExperience;
    HeroExperienceChanged.Raise(false);
}

}  // namespace Kelvo

#include "game/modes/campaign/MissionPreselects.h"

#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

KELVO_REGISTER(MissionPreselects);

namespace {

// A hero's class flags must all lie among the allowed ones.
bool FitsType(const Hero& hero, WeaponType allowed) {
    const auto flags = static_cast<int32_t>(hero.classType());
    return (flags & ~static_cast<int32_t>(allowed)) == 0;
}

bool CanPlay(const Hero& hero, WeaponType allowed) {
    return !hero.isLockedHero() && hero.heroRaidStatus() != RaidStatus::OnRaid && FitsType(hero, allowed);
}

}  // namespace

void MissionPreselects::SavePreselect(int32_t missionId, const Engine::Ref<Hero>& leader,
                                      const Engine::Ref<Hero>& wingMan1, const Engine::Ref<Hero>& wingMan2,
                                      Difficulty difficulty) {
    // Each hero keeps its slot: an empty first wing-man slot stays empty rather than moving the second wing man up,
    // so the team comes back as it was sent. Empty slots at the end are not kept.
    std::vector<std::string> ids;
    for (const auto* hero : {&leader, &wingMan1, &wingMan2}) ids.push_back(*hero ? (*hero)->heroId() : std::string());
    while (!ids.empty() && ids.back().empty()) ids.pop_back();
    SelectsOf(difficulty)[missionId] = std::move(ids);
}

bool MissionPreselects::HasPreselectForMission(int32_t missionId, Difficulty difficulty) const {
    return SelectsOf(difficulty).contains(missionId);
}

std::vector<Engine::Ref<Hero>> MissionPreselects::GetPreselect(int32_t missionId, Difficulty difficulty) const {
    std::vector<Engine::Ref<Hero>> heroes;
    const auto& selects = SelectsOf(difficulty);
    const auto found = selects.find(missionId);
    if (found == selects.end() || !m_HeroManager) return heroes;
    for (const auto& id : found->second) heroes.push_back(id.empty() ? nullptr : m_HeroManager->GetHero(id));
    while (!heroes.empty() && !heroes.back()) heroes.pop_back();
    return heroes;
}

bool MissionPreselects::HasPreselectAndPreselectCanBeUsed(const CampaignMission& mission, Difficulty difficulty) const {
    // The first two Hard missions teach the mode with the team the dialog picks.
    if (difficulty == Difficulty::Hard && mission.worldNumber() == 1 && mission.districtNumber() == 1 &&
        (mission.displayNumber() == 1 || mission.displayNumber() == 2))
        return false;
    const auto heroes = GetPreselect(mission.missionId(), difficulty);
    // A team without its leader is not offered: the dialog fills one that can be launched.
    if (heroes.empty() || !heroes.front()) return false;
    for (size_t i = 0; i < heroes.size(); ++i) {
        if (!heroes[i]) continue;
        const auto allowed = i == 0 ? mission.leaderType() : mission.wingMenType();
        if (!CanPlay(*heroes[i], allowed)) return false;
    }
    return true;
}

}  // namespace Kelvo

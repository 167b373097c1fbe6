/*
 * Wires the slot records to a hero selection, puts its picks into a team, and draws or totals that
 * team. Everything is static and keeps no state: the caller owns the team and the index of the
 * slot being chosen and passes them in. Connect sets up the callbacks, SelectHeroIntoSlot changes
 * the team, and Show redraws from it.
 */
#include "game/modes/zones/gui/ZoneTeamSlots.h"

#include <algorithm>
#include <utility>

#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/dialog/MissionDialogParts.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

namespace {
constexpr int kSlots = 3;
}  // namespace

void ZoneTeamSlots::Connect(const std::vector<Engine::Ref<MissionHeroGUI>>& slots,
                            CampaignHeroSelectOverlayGUI* overlay, std::function<void(int)> openSlot,
                            CampaignHeroSelectOverlayGUI::SelectHero selectHero,
                            CampaignHeroSelectOverlayGUI::AutoFillHeroes autoFill) {
    // The callback runs after Connect has returned, so it keeps its own copy of the list. Null
    // entries count in the index: with {a, null, c} a tap on c opens slot 2.
    for (const auto& slot : slots)
        if (slot)
            slot->AddReferences([slots, openSlot](const Engine::Ref<MissionHeroGUI>& record) {
                const auto found = std::find(slots.begin(), slots.end(), record);
                if (found != slots.end()) openSlot(static_cast<int>(found - slots.begin()));
            });
    if (overlay) overlay->FirstInitialize(std::move(selectHero), std::move(autoFill));
}

bool ZoneTeamSlots::SelectHeroIntoSlot(Team& team, int& selectingIndex, const Engine::Ref<Hero>& hero, bool selected) {
    // Clearing the index before the checks means a cancelled selection leaves no slot pending.
    const int slot = std::exchange(selectingIndex, -1);
    if (!selected || slot < 0 || slot >= kSlots) return false;
    team.resize(kSlots);
    // The hero's old slot is emptied before the placing, or the hero would stand twice. Picking C
    // for slot 0 of {A, B, C} gives {A, B, null}, then {C, B, null}. A null pick just empties the
    // chosen slot.
    for (auto& member : team)
        if (hero && member == hero) member = nullptr;
    team[static_cast<size_t>(slot)] = hero;
    return true;
}

ZoneTeamSlots::Shown ZoneTeamSlots::Show(const std::vector<Engine::Ref<MissionHeroGUI>>& slots, const Team& team,
                                         const IMission& mission, GameModesGui::GameMode gameMode,
                                         const Engine::Ref<Hero>& selectedHero,
                                         const std::vector<Engine::Ref<BoostedElementRecordGui>>& boosted) {
    const auto at = [&team](size_t i) { return i < team.size() ? team[i] : Engine::Ref<Hero>(); };
    const auto enemies = mission.enemyProbabilities();
    // One hero with an unlocked passive skill turns this on for all slots, not just for that
    // hero's.
    const bool showPassiveSkill = std::any_of(
        team.begin(), team.end(), [](const Engine::Ref<Hero>& hero) { return hero && !hero->isPassiveSkillLocked(); });
    Shown shown;
    for (size_t slot = 0; slot < slots.size() && slot < kSlots; ++slot) {
        if (!slots[slot]) continue;
        const auto hero = at(slot);
        // Slot 0 is the leader and takes the leader's type; the others take the wing men's.
        // Without a selected hero, each slot passes its own hero as the selected one.
        const bool flashed = slots[slot]->Initialize(
            hero, slot == 0 ? mission.leaderType() : mission.wingMenType(), mission.requiredTier(), mission.element(),
            mission.faction(), enemies, slot == 0, MissionDialogParts::kFlashDelay, shown.power, shown.bonus, team,
            selectedHero ? selectedHero : hero, showPassiveSkill, gameMode, false);
        if (!flashed || !hero) continue;
        shown.flashed = true;
        MissionDialogParts::FlashBoosted(boosted, *hero);
    }
    return shown;
}

bool ZoneTeamSlots::IsAutoFill(const Team& team, const Team& autoFill) {
    int present = 0;
    // Order and gaps do not matter: {B, null, A} matches an auto-fill of {A, B}, while {A} alone
    // fails on the count.
    for (const auto& hero : team) {
        if (!hero) continue;
        ++present;
        if (std::find(autoFill.begin(), autoFill.end(), hero) == autoFill.end()) return false;
    }
    return present == static_cast<int>(autoFill.size());
}

int32_t ZoneTeamSlots::Power(const Team& team, const IMission& mission) {
    const auto enemies = mission.enemyProbabilities();
    int32_t power = 0;
    for (const auto& hero : team)
        if (hero) {
            const HeroPowerAgainst against = HeroPowerAgainst::Of(*hero, enemies);
            power += against.power + against.bonus;
        }
    return power;
}

bool ZoneTeamSlots::CloseOnBack(CampaignHeroSelectOverlayGUI* overlay) {
    if (!overlay || !overlay->isShown()) return false;
    overlay->OnCloseClicked();
    return true;
}

bool ZoneTeamSlots::FitsSlot(const Hero& hero, WeaponType slotType) {
    // The class values work as bit sets: a hero fits when it has no bit outside the slot's. Class
    // 2 fits slot type 6, as 2 & ~6 is 0, but not type 4, as 2 & ~4 is 2.
    return (static_cast<int32_t>(hero.classType()) & ~static_cast<int32_t>(slotType)) == 0;
}

}  // namespace Kelvo

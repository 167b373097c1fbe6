/*
 * Stateless helpers that write a mission's data into widgets the calling dialog owns. ShowHeader,
 * ShowBoosted and ShowArrows can be called again for another mission, since each sets both the
 * shown and the hidden state. FlashBoosted reads what ShowBoosted left behind, the active records
 * and their elements, so it has to come after it. AutoFill is the one that changes the model: it
 * writes the hero manager's selection as well as returning the team.
 */
#include "game/modes/campaign/dialog/MissionDialogParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/campaign/records/BoostedElementRecordGui.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

using GuiParts::SetActive;
using GuiParts::SetText;

// The hero manager picks the team; this supplies the filter and the mission's preferences. A hero
// passes when unlocked, not on a raid and of the required tier or above, so with a required tier
// of 3 a hero of tier 3 passes and one of tier 2 doesn't.
std::vector<Engine::Ref<Hero>> MissionDialogParts::AutoFill(HeroManager& heroManager, const IMission& mission,
                                                            ElementType element) {
    const int32_t requiredTier = mission.requiredTier();
    auto team = heroManager.GetAutoFillHeroes(
        [requiredTier, element](const Hero& hero) {
            return !hero.isLockedHero() && hero.heroRaidStatus() != RaidStatus::OnRaid && hero.tier() >= requiredTier &&
                   (element == ElementType::None || hero.damageType() == element);
        },
        mission.leaderType(), mission.wingMenType(), mission.enemyProbabilities());
    auto& selected = heroManager.selectedHeroes();
    // Bounded by both sizes: a team of two against three slots writes slots 0 and 1 and leaves
    // slot 2 as it was.
    for (size_t i = 0; i < team.size() && i < selected.size(); ++i) selected[i] = team[i];
    return team;
}

void MissionDialogParts::ShowHeader(const Header& header, const CampaignMissionBase& mission) {
    SetText(header.number, Tarnwick::Core::NumberFormatting::Format(mission.displayNumber()));
    // The icon keeps the box the layout gives it beside the number.
    if (header.typeIcon)
        header.typeIcon->SetSprite(mission.isBoss() ? "kelvo-menu-mission-icon-boss" : "kelvo-menu-mission-icon");
    SetText(header.name, mission.missionName());
    SetText(header.description, mission.missionDescription());
}

void MissionDialogParts::ShowBoosted(const std::vector<Engine::Ref<BoostedElementRecordGui>>& records,
                                     const IMission& mission) {
    const auto pairs = mission.enemyProbabilities();
    const int count = static_cast<int>(pairs.size());
    // Walks the records rather than the pairs, so records left from a mission with more elements
    // get hidden. With four records and two pairs, 0 and 1 are filled and 2 and 3 hide; pairs
    // beyond the last record aren't shown.
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const auto& record = records[static_cast<size_t>(i)];
        if (!record) continue;
        const bool shown = i < count;
        record->gameObject().SetActive(shown);
        if (shown) record->Initialize(i, count, pairs[static_cast<size_t>(i)]);
    }
}

void MissionDialogParts::FlashBoosted(const std::vector<Engine::Ref<BoostedElementRecordGui>>& records,
                                      const Hero& hero) {
    // The active check matters because a hidden record isn't filled again by ShowBoosted and may
    // still hold an earlier mission's element.
    for (const auto& record : records)
        if (record && record->gameObject().activeSelf() && record->element() == hero.damageType())
            record->Animate(kFlashDelay);
}

void MissionDialogParts::ShowArrows(const Arrows& arrows, const IMission* previous, const IMission* next,
                                    bool nextLocked) {
    if (arrows.left) arrows.left->SetInteractable(previous != nullptr);
    SetText(arrows.leftName, previous ? previous->missionName() : std::string());
    if (arrows.right) arrows.right->SetInteractable(next != nullptr);
    SetText(arrows.rightName, next ? next->missionName() : std::string());
    // `nextLocked` counts only when there is a next mission, so the end of the list shows no
    // padlock.
    const bool locked = next && nextLocked;
    if (arrows.rightName) {
        // Only the right edge moves, by 47 units between -73 and -120; the top offset is passed
        // back unchanged.
        if (auto rect = Engine::RectTransform::Of(arrows.rightName->gameObject()))
            rect->SetOffsetMax({locked ? kLockedNameRight : kNameRight, rect->offsetMax().y});
        arrows.rightName->SetAlpha(locked ? 0.5f : 1.0f);
    }
    SetActive(arrows.rightLock, locked);
}

}  // namespace Kelvo

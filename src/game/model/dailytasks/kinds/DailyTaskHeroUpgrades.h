/*
 * Declares two daily tasks that differ in the event they count and in their text: the item task
 * has one fixed wording, while the skill task hands two text ids to TargetText. Both start
 * listening in Init and take their progress in a private handler.
 */
#pragma once
#include <string>

#include "game/model/dailytasks/DailyTask.h"

namespace Kelvo {

// Forward declarations are enough here, as the handlers only take references to the events; the
// .cpp includes the full types.
class HeroUpgradeItemEvent;
class HeroUpgradeSkillEvent;

/// Counts item levels gained, by no more than the target still misses.
class DailyTaskUpgradeItem : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskUpgradeItem>& type) {
        type.Name("Kelvo::DailyTaskUpgradeItem").Base<DailyTask>();
    }
    std::string taskName() const override { return "upgradeItem"; }
    std::string text() const override { return Localize("ID_DailyTaskUpgradeOneItem"); }
    // Depends on the claim alone, so a completed task keeps its button until it is claimed.
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

private:
    void OnItem(const Engine::Ref<HeroUpgradeItemEvent>& event);
};

/// Counts passive-skill levels gained, by no more than the target still misses.
class DailyTaskUpgradeHeroSkill : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskUpgradeHeroSkill>& type) {
        type.Name("Kelvo::DailyTaskUpgradeHeroSkill").Base<DailyTask>();
    }
    std::string taskName() const override { return "upgradeHeroSkill"; }
    std::string text() const override {
        return TargetText("ID_DailyTaskUpgradeOneHeroSkill", "ID_DailyTaskUpgradeXHeroSkill");
    }
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

private:
    void OnSkill(const Engine::Ref<HeroUpgradeSkillEvent>& event);
};

}  // namespace Kelvo

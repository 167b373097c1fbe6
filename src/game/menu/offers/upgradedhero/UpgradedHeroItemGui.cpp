/*
 * Fills one comparison box in three steps: the grade colours, then the content through the base
 * class, then the two level numbers. Items and the passive skill share the first and last step;
 * they differ in where the grades come from and which base method shows the content.
 */
#include "game/menu/offers/upgradedhero/UpgradedHeroItemGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/cards/CardsGui.h"

namespace Kelvo {

KELVO_REGISTER(UpgradedHeroItemGui);

using Tarnwick::Core::NumberFormatting;

void UpgradedHeroItemGui::Describe(Engine::Type<UpgradedHeroItemGui>& type) {
    using G = UpgradedHeroItemGui;
    type.Name("Kelvo::UpgradedHeroItemGui")
        .Base<OfferItemBoxGui>()
        .Field("m_LevelDefaultBackground", &G::m_LevelDefaultBackground)
        .Field("m_LevelUpgradedBackground", &G::m_LevelUpgradedBackground)
        .Field("m_UpgradedLevelGlow", &G::m_UpgradedLevelGlow)
        .Field("m_Sunburst", &G::m_Sunburst)
        .Field("m_LevelDefault", &G::m_LevelDefault)
        .Field("m_LevelUpgraded", &G::m_LevelUpgraded);
}

// The item is asked for its grade at each level, so one item can show two colours, one for level 1
// and another for level 5, say.
void UpgradedHeroItemGui::Initialize(const IItem& item, int32_t levelDefault, int32_t levelUpgraded,
                                     Engine::Color heroColor) {
    SetGrades(item.GetGradeForLevel(levelDefault), item.GetGradeForLevel(levelUpgraded), heroColor);
    ShowItem(item, heroColor);
    SetLevels(levelDefault, levelUpgraded);
}

void UpgradedHeroItemGui::InitializePassiveSkill(const std::string& localizedName, int32_t levelDefault,
                                                 int32_t levelUpgraded, Grade upgradedGrade, Engine::Color heroColor) {
    // No item is at hand to give a grade, so the default side is fixed at Iron and the upgraded
    // side is the caller's: the dialog passes the lowest grade among the hero's three items.
    SetGrades(Grade::Iron, upgradedGrade, heroColor);
    ShowPassiveSkill(localizedName, heroColor);
    SetLevels(levelDefault, levelUpgraded);
}

void UpgradedHeroItemGui::SetGrades(Grade gradeDefault, Grade gradeUpgraded, Engine::Color heroColor) {
    if (m_LevelDefaultBackground) m_LevelDefaultBackground->SetColor(CardsGui::GetColor(gradeDefault));
    const Engine::Color upgraded = CardsGui::GetColor(gradeUpgraded);
    if (m_LevelUpgradedBackground) m_LevelUpgradedBackground->SetColor(upgraded);
    // Unlike the backgrounds, the glow keeps its own alpha; setting the grade colour directly
    // would replace the transparency it was laid out with.
    if (m_UpgradedLevelGlow) m_UpgradedLevelGlow->SetColor(upgraded.WithAlpha(m_UpgradedLevelGlow->alpha()));
    // This follows the hero's colour rather than a grade, so it matches across the boxes of one
    // hero.
    if (m_Sunburst) m_Sunburst->SetColor(heroColor);
}

void UpgradedHeroItemGui::SetLevels(int32_t normal, int32_t upgraded) {
    if (m_LevelDefault) m_LevelDefault->SetText(NumberFormatting::Format(normal));
    if (m_LevelUpgraded) m_LevelUpgraded->SetText(NumberFormatting::Format(upgraded));
}

}  // namespace Kelvo

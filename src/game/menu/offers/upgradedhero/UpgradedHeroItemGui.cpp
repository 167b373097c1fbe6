#include "game/menu/offers/upgradedhero/UpgradedHeroItemGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/heroes/detail/NewHeroDialog.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/items/IItem.h"

namespace Kelvo {

KELVO_REGISTER(UpgradedHeroItemGui);

using Tarnwick::Core::NumberFormatting;

void UpgradedHeroItemGui::Describe(Engine::Type<UpgradedHeroItemGui>& type) {
    using G = UpgradedHeroItemGui;
    type.Name("Kelvo::UpgradedHeroItemGui")
        .Base<Engine::Component>()
        .Field("m_LevelDefaultBackground", &G::m_LevelDefaultBackground)
        .Field("m_LevelUpgradedBackground", &G::m_LevelUpgradedBackground)
        .Field("m_Glow", &G::m_Glow)
        .Field("m_UpgradedLevelGlow", &G::m_UpgradedLevelGlow)
        .Field("m_Sunburst", &G::m_Sunburst)
        .Field("m_ItemName", &G::m_ItemName)
        .Field("m_LevelDefault", &G::m_LevelDefault)
        .Field("m_LevelUpgraded", &G::m_LevelUpgraded)
        .Field("m_Image", &G::m_Image)
        .Field("m_PassiveSkillImage", &G::m_PassiveSkillImage)
        .Field("m_MaxSize", &G::m_MaxSize);
}

void UpgradedHeroItemGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
}

void UpgradedHeroItemGui::Initialize(const IItem& item, int32_t levelDefault, int32_t levelUpgraded,
                                     Engine::Color heroColor) {
    SetGrades(item.GetGradeForLevel(levelDefault), item.GetGradeForLevel(levelUpgraded), heroColor);
    if (m_ItemName) m_ItemName->SetText(item.name());
    ShowPicture(true);
    if (m_Image) {
        const float side = NewHeroDialog::ItemPictureSide(m_MaxSize, item.spriteSize());
        m_Image->rectTransform().SetSizeDelta({side, side});
        if (m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture(item.sprite(), m_LoadedTexture, m_Image);
    }
    SetLevels(levelDefault, levelUpgraded);
}

void UpgradedHeroItemGui::InitializePassiveSkill(const std::string& localizedName, int32_t levelDefault,
                                                 int32_t levelUpgraded, Grade upgradedGrade, Engine::Color heroColor) {
    SetGrades(Grade::Iron, upgradedGrade, heroColor);
    if (m_ItemName) m_ItemName->SetText(localizedName);
    ShowPicture(false);
    SetLevels(levelDefault, levelUpgraded);
}

void UpgradedHeroItemGui::SetGrades(Grade gradeDefault, Grade gradeUpgraded, Engine::Color heroColor) {
    if (m_LevelDefaultBackground) m_LevelDefaultBackground->SetColor(CardsGui::GetColor(gradeDefault));
    const Engine::Color upgraded = CardsGui::GetColor(gradeUpgraded);
    if (m_LevelUpgradedBackground) m_LevelUpgradedBackground->SetColor(upgraded);
    if (m_UpgradedLevelGlow) m_UpgradedLevelGlow->SetColor(upgraded.WithAlpha(m_UpgradedLevelGlow->alpha()));
    if (m_Sunburst) m_Sunburst->SetColor(heroColor);
    if (m_Glow) m_Glow->SetColor(heroColor.WithAlpha(m_Glow->alpha()));
}

void UpgradedHeroItemGui::ShowPicture(bool item) {
    if (m_Image) m_Image->gameObject().SetActive(item);
    if (m_PassiveSkillImage) m_PassiveSkillImage->gameObject().SetActive(!item);
}

void UpgradedHeroItemGui::SetLevels(int32_t normal, int32_t upgraded) {
    if (m_LevelDefault) m_LevelDefault->SetText(NumberFormatting::Format(normal));
    if (m_LevelUpgraded) m_LevelUpgraded->SetText(NumberFormatting::Format(upgraded));
}

void UpgradedHeroItemGui::BeforeHide() {
    if (m_MenuTexturesLoader && m_Image) m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_Image);
}

}  // namespace Kelvo

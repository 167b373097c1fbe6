#pragma once
#include <string>

#include "game/menu/offers/OfferItemBoxGui.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class Sunburst;

/// One comparison box of the upgraded hero offer: an item, or the passive skill, with its level and grade colour at
/// level 1 beside those at the upgraded level.
class UpgradedHeroItemGui : public OfferItemBoxGui {
public:
    static void Describe(Engine::Type<UpgradedHeroItemGui>& type);
    UpgradedHeroItemGui() : OfferItemBoxGui({150, 150}) {}

    void Initialize(const IItem& item, int32_t levelDefault, int32_t levelUpgraded, Engine::Color heroColor);
    void InitializePassiveSkill(const std::string& localizedName, int32_t levelDefault, int32_t levelUpgraded,
                                Grade upgradedGrade, Engine::Color heroColor);
    void SetLevels(int32_t normal, int32_t upgraded);

private:
    void SetGrades(Grade gradeDefault, Grade gradeUpgraded, Engine::Color heroColor);

    Engine::Ref<Engine::Image> m_LevelDefaultBackground;
    Engine::Ref<Engine::Image> m_LevelUpgradedBackground;
    Engine::Ref<Engine::Image> m_UpgradedLevelGlow;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::Text> m_LevelDefault;
    Engine::Ref<Engine::Text> m_LevelUpgraded;
};

}  // namespace Kelvo

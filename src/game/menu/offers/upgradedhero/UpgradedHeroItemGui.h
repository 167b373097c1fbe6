#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Kelvo {

class IItem;
class Sunburst;

/// One comparison box of the upgraded hero offer: an item, or the passive skill, with its level and grade colour at
/// level 1 beside those at the upgraded level.
class UpgradedHeroItemGui : public Engine::Component {
public:
    static void Describe(Engine::Type<UpgradedHeroItemGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader);

    void Initialize(const IItem& item, int32_t levelDefault, int32_t levelUpgraded, Engine::Color heroColor);
    void InitializePassiveSkill(const std::string& localizedName, int32_t levelDefault, int32_t levelUpgraded,
                                Grade upgradedGrade, Engine::Color heroColor);
    void SetLevels(int32_t normal, int32_t upgraded);
    /// Gives the item's picture back.
    void BeforeHide();

private:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;
    void SetGrades(Grade gradeDefault, Grade gradeUpgraded, Engine::Color heroColor);
    void ShowPicture(bool item);

    Engine::Ref<Engine::Image> m_LevelDefaultBackground;
    Engine::Ref<Engine::Image> m_LevelUpgradedBackground;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Image> m_UpgradedLevelGlow;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::Text> m_ItemName;
    Engine::Ref<Engine::Text> m_LevelDefault;
    Engine::Ref<Engine::Text> m_LevelUpgraded;
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::Image> m_PassiveSkillImage;
    Engine::Vector2 m_MaxSize{150, 150};
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<LoadedTexture> m_LoadedTexture = Engine::New<LoadedTexture>();
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class BonusCrateCardHeroRewardGui;
class CrateData;
class Sunburst;

/// A crate dialog's bonus panel: the bonus card cycling through the heroes it may grant in gold rays, how many hero
/// cards it grants, the crates opened towards it and how many more it needs.
class CrateOpenBonusGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateOpenBonusGui>& type) {
        type.Name("Kelvo::CrateOpenBonusGui")
            .Base<Engine::Component>()
            .Field("m_Content", &CrateOpenBonusGui::m_Content)
            .Field("m_LeftHint", &CrateOpenBonusGui::m_LeftHint)
            .Field("m_Sunburst", &CrateOpenBonusGui::m_Sunburst)
            .Field("m_BonusCrateCardHeroRewardGui", &CrateOpenBonusGui::m_BonusCrateCardHeroRewardGui)
            .Field("m_Progress", &CrateOpenBonusGui::m_Progress)
            .Field("m_CrateIcon", &CrateOpenBonusGui::m_CrateIcon)
            .Field("m_CrateFactionIcon", &CrateOpenBonusGui::m_CrateFactionIcon)
            .Field("m_ProgressText", &CrateOpenBonusGui::m_ProgressText)
            .Field("m_RightHint", &CrateOpenBonusGui::m_RightHint);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(const CrateData& crate);
    void BeforeHide();

private:
    void OnDisable() override { BeforeHide(); }
    void InitializeIcons(const CrateData& crate);

    Engine::Ref<Engine::GameObject> m_Content;
    Engine::Ref<Engine::Text> m_LeftHint;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<BonusCrateCardHeroRewardGui> m_BonusCrateCardHeroRewardGui;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Image> m_CrateIcon;
    Engine::Ref<Engine::Image> m_CrateFactionIcon;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Text> m_RightHint;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo

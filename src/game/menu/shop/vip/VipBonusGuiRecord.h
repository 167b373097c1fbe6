#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class VipBonusGuiLine;
class VipGuiBonus;
class VipLevelBonusesData;

/// One VIP level in the VIP info dialog: its number, the bonuses it brings as lines, and whether it is the
/// player's level (everything up to it) or the next one; levels further off are greyed.
class VipBonusGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<VipBonusGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(const VipLevelBonusesData& data, float width, int vipLevel);
    /// Rents or returns lines until there is one per bonus; none returns them all.
    void InitializeBonuses(const std::vector<Engine::Ref<VipGuiBonus>>* bonuses, bool isCurrent, float alpha);
    void BeforeHide() { InitializeBonuses(nullptr, false, 1); }

private:
    void ShowRightPart(bool future, bool next);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_BorderImage;
    Engine::Ref<Engine::GameObject> m_BackgroundImage;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Engine::RectTransform> m_LinesParent;
    Engine::Ref<Engine::GameObject> m_RightPart;
    Engine::Ref<Engine::Image> m_RightGlow;
    Engine::Ref<Engine::Text> m_RightText;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::vector<Engine::Ref<VipBonusGuiLine>> m_Lines;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CatalystCard;
class GameRewardRandomCard;
class Hero;
class ItemCard;

/// Gives a glow or a particle effect a material of its own in the colour, so that other cards keep theirs.
void TintWithOwnMaterial(const Engine::Ref<Engine::Graphic>& graphic, const Engine::Color& color);

/// The face of an item card at full size: the grade's ground and glow, the card's name, look and grade.
class ItemCardSimplified : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemCardSimplified>& type);
    /// No card leaves the face as it was.
    void Initialize(const ItemCard* card, const Tarnwick::Core::LocalizationModule* localization, bool showGlow);

private:
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Image> m_Look;
    Engine::Ref<Engine::Text> m_GradeText;
    Engine::Ref<Engine::Graphic> m_UiParticle;
    Engine::Ref<Engine::Graphic> m_DotParticle;
};

/// The face of a catalyst card at full size: name, look and tier, with the element's sparks unless the element is
/// chosen at random.
class CatalystCardSimplified : public Engine::Component {
public:
    static void Describe(Engine::Type<CatalystCardSimplified>& type);
    void Initialize(const CatalystCard* card, const Tarnwick::Core::LocalizationModule* localization);

private:
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Image> m_Look;
    Engine::Ref<Engine::Text> m_TierText;
    Engine::Ref<Engine::Graphic> m_DotParticle;
    Engine::Ref<Engine::Graphic> m_ElementParticle;
};

/// A card whose hero or item is drawn at random among those of one tier, element, faction or grade: the one part
/// of its kind and a title naming the choice.
class RandomCardGuiLook : public Engine::Component {
public:
    static void Describe(Engine::Type<RandomCardGuiLook>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }
    void Initialize(const GameRewardRandomCard* reward);

private:
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_TierPart;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::GameObject> m_ElementPart;
    Engine::Ref<Engine::Image> m_ElementGlow;
    Engine::Ref<Engine::Image> m_ElementGlow2;
    Engine::Ref<Engine::Image> m_ElementBorder;
    Engine::Ref<Engine::Image> m_ElementIcon;
    Engine::Ref<Engine::GameObject> m_FactionPart;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::GameObject> m_GradePart;
    Engine::Ref<Engine::Image> m_GradeBackground;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

/// A hero granted at a level: the hero's portrait in a glow of its element, and its name.
class UpgradedHeroLookGui : public Engine::Component {
public:
    static void Describe(Engine::Type<UpgradedHeroLookGui>& type);
    void Initialize(const Hero* hero);

private:
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Image> m_Portrait;
    Engine::Ref<Engine::Graphic> m_ElementParticle;
    Engine::Ref<Engine::Text> m_Name;
};

}  // namespace Kelvo

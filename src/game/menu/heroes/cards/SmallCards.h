#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class CatalystCard;
class Hero;
class ItemCard;

/// The face of an item card at small size: the grade's background and the card's look. No card leaves the face as
/// it was.
class ItemSmallCardSimplified : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemSmallCardSimplified>& type) {
        type.Name("Kelvo::ItemSmallCardSimplified")
            .Base<Engine::Component>()
            .Field("m_CardBackground", &ItemSmallCardSimplified::m_CardBackground)
            .Field("m_CardItemLook", &ItemSmallCardSimplified::m_CardItemLook);
    }
    void Initialize(const ItemCard* itemCard);

private:
    Engine::Ref<Engine::Image> m_CardBackground;
    Engine::Ref<Engine::Image> m_CardItemLook;
};

/// The face of a catalyst card at small size: its look and its tier in Roman numerals.
class CatalystSmallCardSimplified : public Engine::Component {
public:
    static void Describe(Engine::Type<CatalystSmallCardSimplified>& type) {
        type.Name("Kelvo::CatalystSmallCardSimplified")
            .Base<Engine::Component>()
            .Field("m_CardItemLook", &CatalystSmallCardSimplified::m_CardItemLook)
            .Field("m_CatalystTier", &CatalystSmallCardSimplified::m_CatalystTier);
    }
    void Initialize(const CatalystCard* catalystCard);

private:
    Engine::Ref<Engine::Image> m_CardItemLook;
    Engine::Ref<Engine::Text> m_CatalystTier;
};

/// The face of a hero's card at small size: the element's and the faction's grounds, and the portrait framed at
/// the hero's face offset.
class HeroSmallCardSimplified : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroSmallCardSimplified>& type) {
        type.Name("Kelvo::HeroSmallCardSimplified")
            .Base<Engine::Component>()
            .Field("m_HeroBackground", &HeroSmallCardSimplified::m_HeroBackground)
            .Field("m_HeroFactionBackground", &HeroSmallCardSimplified::m_HeroFactionBackground)
            .Field("m_HeroLook", &HeroSmallCardSimplified::m_HeroLook);
    }
    void Initialize(const Hero* hero);

private:
    Engine::Ref<Engine::Image> m_HeroBackground;
    Engine::Ref<Engine::Image> m_HeroFactionBackground;
    Engine::Ref<Engine::Image> m_HeroLook;
};

}  // namespace Kelvo

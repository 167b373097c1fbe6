#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

/// One icon of an empty team slot's requirements: a framed weapon class, element or faction, or a tier label.
class HeroSlotRestrictionGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroSlotRestrictionGui>& type) {
        type.Name("Kelvo::HeroSlotRestrictionGui")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &HeroSlotRestrictionGui::m_RectTransform)
            .Field("m_Border", &HeroSlotRestrictionGui::m_Border)
            .Field("m_Image", &HeroSlotRestrictionGui::m_Image)
            .Field("m_TierPart", &HeroSlotRestrictionGui::m_TierPart)
            .Field("m_TierText", &HeroSlotRestrictionGui::m_TierText);
    }
    void InitializeWeaponType(WeaponType weaponType);
    void InitializeElement(ElementType element);
    void InitializeFaction(Faction faction);
    void InitializeTier(int32_t tier);
    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }

private:
    void ShowIcon(const std::string& sprite);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::GameObject> m_TierPart;
    Engine::Ref<Engine::Text> m_TierText;
};

/// The cluster of requirement icons inside an empty team slot: weapon classes, tier, element and faction, in that
/// order, laid out by how many there are. It only shows what it is given; the opener's filter decides who fits.
class HeroSlotRestrictionsGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroSlotRestrictionsGui>& type) {
        type.Name("Kelvo::HeroSlotRestrictionsGui")
            .Base<Engine::Component>()
            .Field("m_Restrictions", &HeroSlotRestrictionsGui::m_Restrictions);
    }
    /// The order in which weapon classes are shown.
    static constexpr std::array<WeaponType, 4> kWeaponTypes = {WeaponType::AssaultRifle, WeaponType::SniperRifle,
                                                               WeaponType::LMG, WeaponType::Shotgun};

    /// What one icon shows.
    struct Icon {
        enum class Kind { Weapon, Tier, Element, Faction } kind;
        int32_t value;
    };
    /// The icons a set of requirements gives, in their order.
    static std::vector<Icon> IconsFor(WeaponType weaponType, int32_t tier, ElementType element, Faction faction);
    /// Where icon `index` of `count` sits; the table covers one to four icons, more stack on the last row's places.
    static Engine::Vector2 PositionOf(int count, int index);

    void InitializeRestrictions(WeaponType weaponType, int32_t tier, ElementType element, Faction faction);
    void HideRestrictions();
    int initializedCount() const { return m_InitializeIndex; }

private:
    std::vector<Engine::Ref<HeroSlotRestrictionGui>> m_Restrictions;
    int m_InitializeIndex = 0;
};

}  // namespace Kelvo

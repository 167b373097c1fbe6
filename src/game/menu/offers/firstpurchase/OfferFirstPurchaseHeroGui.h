#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;
class HeroLookGui;
class OfferFirstPurchaseItemGui;

/// The hero of the first-purchase bonus: its big picture over rays in its colour, its name, the icons of its
/// element, weapon type and faction, and its weapon and ability. The same hero again touches nothing, so showing the
/// dialog again while it stays open reloads nothing; a hidden part forgets its hero and loads it anew.
class OfferFirstPurchaseHeroGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferFirstPurchaseHeroGui>& type);

    void Initialize(Engine::Ref<Hero> hero);
    const Engine::Ref<Hero>& hero() const { return m_CurrentlyInitializedHero; }
    void BeforeHide();

private:
    void OnDisable() override { BeforeHide(); }
    void SetIcon(const Engine::Ref<Engine::Image>& icon, const std::string& sprite);

    Engine::Ref<HeroLookGui> m_HeroLook;
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<OfferFirstPurchaseItemGui> m_WeaponSlot;
    Engine::Ref<OfferFirstPurchaseItemGui> m_AbilitySlot;
    Engine::Ref<Engine::Image> m_HeroDamageTypeIcon;
    Engine::Ref<Engine::Image> m_HeroWeaponTypeIcon;
    Engine::Ref<Engine::Image> m_HeroFactionTypeIcon;

    Engine::Ref<Hero> m_CurrentlyInitializedHero;
};

}  // namespace Kelvo

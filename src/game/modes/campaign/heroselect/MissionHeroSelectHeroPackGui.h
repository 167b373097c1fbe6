#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;
class HeroTagRecord;
class OffersGuiManager;
namespace Offers {
class HeroOffer;
}  // namespace Offers

/// The hero pack's tile at the top of a hero selection: the offered hero in its element's colour, its stars and
/// traits, and a button that opens the pack.
class MissionHeroSelectHeroPackGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionHeroSelectHeroPackGui>& type);
    void Construct(Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {});

    /// Fills the tile for the offer, with the offer's hero that fits the mission; without either it stays as it
    /// was and holds no offer.
    void Initialize(Engine::Ref<Offers::HeroOffer> offer, const Engine::Ref<Hero>& correctHero);
    const Engine::Ref<Offers::HeroOffer>& offer() const { return m_Offer; }

private:
    void OnDisable() override;
    void SetStars(const Hero& hero);
    void OnGetItClicked();

    Engine::Ref<Engine::Image> m_ColorBorder;
    Engine::Ref<Engine::Image> m_HeroGlow;
    Engine::Ref<Engine::Image> m_MiddleGlow;
    Engine::Ref<Engine::Image> m_HeroLook;
    Engine::Ref<Engine::Text> m_HeroName;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    std::vector<Engine::Ref<HeroTagRecord>> m_Tags;
    Engine::Ref<Engine::Button> m_GetItButton;

    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<Offers::HeroOffer> m_Offer;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo

#pragma once
#include "engine/scene/Component.h"
#include "game/menu/rewards/RewardDetails.h"

namespace Engine {
class Button;
}
namespace Kelvo {

// RewardDetails.h declares the dialog cache, the hero and the GUI module and menu.
class HeroSmallCardSimplified;

/// Another hero that needs the same card, by its small card. A press shows that hero's full details, once its
/// pictures are there.
class HeroUserButtonGUI : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroUserButtonGUI>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    const Engine::Ref<Hero>& hero() const { return m_Hero; }

protected:
    /// No hero hides the widget; otherwise its small card shows the hero and the press is connected once.
    bool ShowHero(Engine::Ref<Hero> hero);
    void OnDestroy() override;

private:
    void OnClicked();

    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<Engine::Button> m_Button;

    RewardDetails m_Details;
    Engine::Ref<Hero> m_Hero;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo

#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class Hero;
class HeroSmallCardSimplified;
class MultiplayerRestingDialog;

namespace PVP {
class MultiplayerOverlayDogTags;
}

/// One hero a player brought, on the versus end screen: its card, class, power, tier and ascension as the player
/// published them, and on the local side its dog tags; a local hero with none left tells, when tapped, that it rests.
class MultiplayerHeroEndScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerHeroEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// No hero leaves the card empty.
    void InitializeHero(const Engine::Ref<Hero>& hero, int32_t tier, int32_t ascension, int32_t power, bool showDogTags,
                        bool isLeader);
    /// The tag the match spent empties again after `delay` seconds, on a card that shows dog tags.
    void AnimateSpentDogTag(float delay);
    /// Gives the pips back to the pool and lets go of the resting button.
    void BeforeHide();
    const Engine::Ref<Engine::CanvasGroup>& canvasGroup() const { return m_CanvasGroup; }

private:
    void OnRestingClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_LeaderPart;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<PVP::MultiplayerOverlayDogTags> m_DogTags;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_HeroPower;
    Engine::Ref<Engine::GameObject> m_TierPart;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::GameObject> m_AscensionPart;
    Engine::Ref<Engine::Text> m_AscensionNumber;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerRestingDialog>> m_MultiplayerRestingDialog;
    Engine::Ref<Hero> m_Hero;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo

#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class IMission;
class OffersGuiManager;
namespace Offers {
class HeroOffer;
class OffersManager;
}  // namespace Offers

/// The hero pack a zone's mission dialog or the versus lobby offers beside its team: the running offer whose locked
/// hero would lead the mission or the day's versus line-up, its shortcut shown while there is one, and the
/// auto-filled team told to the offers, so that a team without a leader of its class can fire the pack of one.
class ZoneHeroOffer {
public:
    void Construct(Engine::Ref<Offers::OffersManager> offersManager, Engine::Ref<OffersGuiManager> offersGuiManager,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);
    /// The shortcut's part and button; a tap opens the pack.
    void Bind(Engine::Ref<Engine::GameObject> part, Engine::Ref<Engine::Button> button);
    /// The offer for the mission again, and the shortcut with it.
    void Update(const Engine::Ref<IMission>& mission);
    /// The offer for a versus line-up whose leader carries one of `leaderType`'s weapon kinds, and the shortcut.
    void Update(WeaponType leaderType);
    /// The team came from the auto-fill: the offers hear whether it found a leader.
    void TellAutoFill(const Engine::Ref<IMission>& mission, const std::vector<Engine::Ref<Hero>>& team) const;
    /// The versus lobby's best team came from the auto-fill: the offers hear whether it found a leader.
    void TellAutoFill(const std::vector<Engine::Ref<Hero>>& team, WeaponType leaderType) const;
    /// Calls `changed` while connected whenever an offer fires or is bought.
    void Connect(std::function<void()> changed);
    void Disconnect();
    /// Lets go of the shortcut's button.
    void Release();
    const Engine::Ref<Offers::HeroOffer>& offer() const { return m_Offer; }

private:
    void OnClicked();
    void Show(Engine::Ref<Offers::HeroOffer> offer);

    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Engine::GameObject> m_Part;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Offers::HeroOffer> m_Offer;
};

}  // namespace Kelvo

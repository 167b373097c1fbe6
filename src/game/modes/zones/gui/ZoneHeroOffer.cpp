/*
 * Keeps a zone screen's hero offer in step with the current mission or the team leader's weapon
 * type. After Construct and Bind, each Update looks up the matching offer and Show stores it and
 * switches the part on or off, so a tap opens the pack found last. Connect and Disconnect handle
 * the news of changed offers, and Release takes the handler off the button; the two are separate,
 * so ending one leaves the other in place.
 */
#include "game/modes/zones/gui/ZoneHeroOffer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/events/EventAggregator.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/versus/gui/MultiplayerAutofillHeroesEvent.h"

namespace Kelvo {

void ZoneHeroOffer::Construct(Engine::Ref<Offers::OffersManager> offersManager,
                              Engine::Ref<OffersGuiManager> offersGuiManager,
                              Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_OffersManager = std::move(offersManager);
    m_OffersGuiManager = std::move(offersGuiManager);
    m_EventAggregator = std::move(eventAggregator);
}

void ZoneHeroOffer::Bind(Engine::Ref<Engine::GameObject> part, Engine::Ref<Engine::Button> button) {
    m_Part = std::move(part);
    // The old button must lose its handler before the reference is replaced, or its taps would
    // still arrive here. It also keeps a single handler when the same button is bound twice.
    if (m_Button) m_Button->onClick.RemoveAll(this);
    m_Button = std::move(button);
    if (m_Button) m_Button->onClick.Add(this, &ZoneHeroOffer::OnClicked);
}

void ZoneHeroOffer::Update(const Engine::Ref<IMission>& mission) {
    // Without a manager or a mission a null offer still goes through Show, which hides the part
    // and drops the offer found before.
    Show(m_OffersManager && mission ? m_OffersManager->GetOfferForMission(mission.get()) : nullptr);
}

void ZoneHeroOffer::Update(WeaponType leaderType) {
    Show(m_OffersManager ? m_OffersManager->GetOfferForMultiplayer(leaderType) : nullptr);
}

void ZoneHeroOffer::Show(Engine::Ref<Offers::HeroOffer> offer) {
    m_Offer = std::move(offer);
    if (m_Part) m_Part->SetActive(static_cast<bool>(m_Offer));
}

void ZoneHeroOffer::TellAutoFill(const Engine::Ref<IMission>& mission,
                                 const std::vector<Engine::Ref<Hero>>& team) const {
    if (m_EventAggregator && mission) m_EventAggregator->Publish(Engine::New<MenuHeroesAutofilledEvent>(mission, team));
}

void ZoneHeroOffer::TellAutoFill(const std::vector<Engine::Ref<Hero>>& team, WeaponType leaderType) const {
    if (m_EventAggregator) m_EventAggregator->Publish(Engine::New<MultiplayerAutofillHeroesEvent>(team, leaderType));
}

void ZoneHeroOffer::Connect(std::function<void()> changed) {
    // Dropping the old subscription first means a repeated call replaces the callback, and one
    // change of offers does not run it twice.
    Disconnect();
    if (m_OffersGuiManager) m_OffersGuiManager->OffersChanged.Add(this, std::move(changed));
}

void ZoneHeroOffer::Disconnect() {
    if (m_OffersGuiManager) m_OffersGuiManager->OffersChanged.RemoveAll(this);
}

void ZoneHeroOffer::Release() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
}

void ZoneHeroOffer::OnClicked() {
    if (m_Offer && m_OffersGuiManager) m_OffersGuiManager->ShowHeroPack(m_Offer);
}

}  // namespace Kelvo

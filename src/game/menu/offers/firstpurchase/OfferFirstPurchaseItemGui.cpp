/*
 * Shows one item slot whose content arrives asynchronously, with a loading ball during the wait.
 * Initialize sets the caption and the ball at once and starts the base class's load;
 * ShowWhenLoaded waits for it and hides the ball. m_Load numbers the loads, so that only the
 * newest may end the waiting state.
 */
#include "game/menu/offers/firstpurchase/OfferFirstPurchaseItemGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/widgets/LoadingEnergyBallGui.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"

namespace Kelvo {

KELVO_REGISTER(OfferFirstPurchaseItemGui);

void OfferFirstPurchaseItemGui::Describe(Engine::Type<OfferFirstPurchaseItemGui>& type) {
    type.Name("Kelvo::OfferFirstPurchaseItemGui")
        .Base<OfferHeroPackBoxGui>()
        .Field("m_LoadingEnergyBall", &OfferFirstPurchaseItemGui::m_LoadingEnergyBall)
        .Field("m_SlotTitle", &OfferFirstPurchaseItemGui::m_SlotTitle);
}

void OfferFirstPurchaseItemGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

// A pointer dynamic_cast gives null on a mismatch, so the tests fall through in order; an item
// that is both weapon and armor counts as a weapon.
std::string OfferFirstPurchaseItemGui::CaptionId(const IItem& item) {
    if (dynamic_cast<const IWeaponItem*>(&item)) return "ID_Weapon";
    if (dynamic_cast<const IArmorItem*>(&item)) return "ID_Armor";
    return "ID_Ability";
}

void OfferFirstPurchaseItemGui::Initialize(const IItem& item, Engine::Color heroColor) {
    if (m_SlotTitle && m_Localization) m_SlotTitle->SetText(m_Localization->Localize(CaptionId(item)));
    if (m_LoadingEnergyBall) m_LoadingEnergyBall->SetColor(heroColor);
    // Has to come before the load starts: a load that completes without suspending hides the ball
    // at once, and turning it on afterwards would leave it showing.
    SetLoading(true);
    ShowWhenLoaded(InitializeAsync(item, heroColor)).Forget();
}

Engine::Task<> OfferFirstPurchaseItemGui::ShowWhenLoaded(Engine::Task<> load) {
    // With item A as load 1 and B as load 2, A finishing compares 1 with 2 and leaves the ball on;
    // B matches and hides it.
    const int mine = ++m_Load;
    co_await std::move(load);
    // A later item took the slot over meanwhile.
    if (mine == m_Load) SetLoading(false);
}

void OfferFirstPurchaseItemGui::SetLoading(bool loading) {
    if (m_LoadingEnergyBall) m_LoadingEnergyBall->gameObject().SetActive(loading);
}

}  // namespace Kelvo

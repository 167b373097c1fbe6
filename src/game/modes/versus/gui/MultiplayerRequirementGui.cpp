/*
 * Shows which kind of hero is asked for on a single badge. Initialize works out which of the three
 * demands are set and sends each through the shared Apply, which takes icon, name and background
 * from the RequirementLook of that enum type.
 */
#include "game/modes/versus/gui/MultiplayerRequirementGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/presets/RequirementLook.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerRequirementGui);

void MultiplayerRequirementGui::Describe(Engine::Type<MultiplayerRequirementGui>& type) {
    using S = MultiplayerRequirementGui;
    type.Name("Kelvo::PVP::MultiplayerRequirementGui")
        .Base<Engine::Component>()
        .Field("m_IconBackground", &S::m_IconBackground)
        .Field("m_RequirementIcon", &S::m_RequirementIcon)
        .Field("m_RequirementText", &S::m_RequirementText);
}

void MultiplayerRequirementGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

// WeaponType::All counts as no demand, just like None. With an element and a faction both set,
// both are applied in turn and the faction's icon and name remain.
void MultiplayerRequirementGui::Initialize(ElementType element, Faction faction, WeaponType weaponType) {
    const bool byElement = element != ElementType::None;
    const bool byFaction = faction != Faction::None;
    const bool byClass = weaponType != WeaponType::None && weaponType != WeaponType::All;
    // In this order, so that the last applied keeps the badge.
    if (byElement) InitializeElement(element);
    if (byFaction) InitializeFaction(faction);
    if (byClass) InitializeClass(weaponType);
    gameObject().SetActive(byElement || byFaction || byClass);
}

template <class E>
void MultiplayerRequirementGui::Apply(E value) {
    using Look = RequirementLook<E>;
    // Set in both directions, so a kind without a background also hides the one that a kind
    // applied before it had switched on.
    if (m_IconBackground) m_IconBackground->gameObject().SetActive(Look::kBackground);
    // The icon keeps the badge's frame.
    if (m_RequirementIcon) m_RequirementIcon->SetSprite(Look::Icon(value));
    if (m_RequirementText && m_Localization) m_RequirementText->SetText(m_Localization->Localize(Look::Name(value)));
}

}  // namespace Kelvo::PVP

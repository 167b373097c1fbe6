/*
 * Checks the chosen team against what the arena asks for and shows the outcome in two slots.
 * Initialize keeps the three heroes, goes through the element, faction and weapon class in turn,
 * and gives each one that is set the next slot. ShowRequirement draws it and tests the heroes, and
 * slots left over are hidden. The result covers the slots shown, and a changed team needs another
 * Initialize call.
 */
#include "game/modes/arena/gui/ArenaRequirementGui.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/RequirementLook.h"
#include "game/modes/arena/ArenaManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaRequirementGui);

void ArenaRequirementGui::Describe(Engine::Type<ArenaRequirementGui>& type) {
    using R = ArenaRequirementGui;
    type.Name("Kelvo::ArenaRequirementGui")
        .Base<Engine::Component>()
        .Field("m_LeftRequirementOk", &R::m_LeftRequirementOk)
        .Field("m_LeftRequirementTitle", &R::m_LeftRequirementTitle)
        .Field("m_LeftRequirementIconBackground", &R::m_LeftRequirementIconBackground)
        .Field("m_LeftRequirementIcon", &R::m_LeftRequirementIcon)
        .Field("m_LeftRequirementText", &R::m_LeftRequirementText)
        .Field("m_RightRequirementOk", &R::m_RightRequirementOk)
        .Field("m_RightRequirementTitle", &R::m_RightRequirementTitle)
        .Field("m_RightRequirementIconBackground", &R::m_RightRequirementIconBackground)
        .Field("m_RightRequirementIcon", &R::m_RightRequirementIcon)
        .Field("m_RightRequirementText", &R::m_RightRequirementText);
}

void ArenaRequirementGui::Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_ArenaManager = std::move(arenaManager.value);
    m_Localization = std::move(localization.value);
}

// Index 0 is the left slot and any other value the right one, so callers keep to 0 and 1.
ArenaRequirementGui::Slot ArenaRequirementGui::SlotAt(int index) const {
    if (index == 0)
        return {m_LeftRequirementOk, m_LeftRequirementTitle, m_LeftRequirementIconBackground, m_LeftRequirementIcon,
                m_LeftRequirementText};
    return {m_RightRequirementOk, m_RightRequirementTitle, m_RightRequirementIconBackground, m_RightRequirementIcon,
            m_RightRequirementText};
}

bool ArenaRequirementGui::Initialize(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1, Engine::Ref<Hero> wingMan2) {
    m_LeaderHero = std::move(leader);
    m_WingMan1Hero = std::move(wingMan1);
    m_WingMan2Hero = std::move(wingMan2);
    bool ok = true;
    int used = 0;
    // Set requirements are packed from the left: with no element but a faction and a weapon class,
    // the faction takes slot 0 and the weapon class slot 1.
    const auto take = [&](auto required, auto trait) {
        // A third requirement is neither shown nor asked for.
        if (used >= 2 || required == decltype(required)::None) return;
        // ShowRequirement stands left of && so that it runs even after an earlier miss; the other
        // way round, a failed first requirement would leave the second slot undrawn.
        ok = ShowRequirement(SlotAt(used), required, trait) && ok;
        ++used;
    };
    // Without a manager or data nothing is asked: both slots are hidden and the answer is true.
    if (const auto data = m_ArenaManager ? m_ArenaManager->data() : nullptr) {
        take(data->element(), &Hero::damageType);
        take(data->faction(), &Hero::faction);
        take(data->weaponType(), &Hero::classType);
    }
    for (int slot = used; slot < 2; ++slot) Hide(SlotAt(slot));
    return ok;
}

template <class E>
bool ArenaRequirementGui::ShowRequirement(const Slot& slot, E required, E (Hero::*trait)() const) {
    using Look = RequirementLook<E>;
    bool met = false;
    // One hero with the trait is enough, and the same hero may meet both requirements. Empty team
    // places are skipped, so a team with no heroes meets nothing.
    for (const auto* hero : {m_LeaderHero.get(), m_WingMan1Hero.get(), m_WingMan2Hero.get()})
        if (hero && (hero->*trait)() == required) met = true;
    const auto show = [](const auto& part) {
        if (part) part->gameObject().SetActive(true);
    };
    show(slot.ok), show(slot.title), show(slot.icon), show(slot.text);
    // The background depends on the kind of requirement, so it is set either way; the slot may
    // have held another kind before.
    if (slot.iconBackground) slot.iconBackground->gameObject().SetActive(Look::kBackground);
    if (slot.ok) slot.ok->SetSprite(met ? "kelvo-menu-mission-detail-req-yes" : "kelvo-menu-mission-detail-req-no");
    if (slot.ok && slot.title && m_Localization)
        Tarnwick::Core::GuiTools::CenterAmountAndIcon(*slot.ok, *slot.title, m_Localization->Localize(Look::kTitle));
    if (slot.icon) {
        slot.icon->SetSprite(Look::Icon(required));
        slot.icon->SetNativeSize();
    }
    if (slot.text && m_Localization) slot.text->SetText(m_Localization->Localize(Look::Name(required)));
    return met;
}

void ArenaRequirementGui::Hide(const Slot& slot) {
    const auto hide = [](const auto& part) {
        if (part) part->gameObject().SetActive(false);
    };
    hide(slot.ok), hide(slot.title), hide(slot.iconBackground), hide(slot.icon), hide(slot.text);
}

}  // namespace Kelvo

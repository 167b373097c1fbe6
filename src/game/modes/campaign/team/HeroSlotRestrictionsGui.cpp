/*
 * Turns the requirements of a team slot into a list of icons and shows them on the widgets the
 * layout provides. InitializeRestrictions takes the list from IconsFor, gives each entry to the
 * next widget, hides the widgets left over and then places the used ones through PositionOf. A
 * widget can switch between a framed sprite and a tier label, so the same one may show a different
 * kind on the next call. m_InitializeIndex carries the number of places taken from one step to the
 * next.
 */
#include "game/modes/campaign/team/HeroSlotRestrictionsGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HeroSlotRestrictionGui);
KELVO_REGISTER(HeroSlotRestrictionsGui);

namespace {

// The anchored position of each icon, by how many icons the cluster shows.
constexpr Engine::Vector2 kPositions[4][4] = {
    {{0, 24}, {0, 0}, {0, 0}, {0, 0}},
    {{-12, 45}, {12, 3}, {0, 0}, {0, 0}},
    {{-24, 45}, {24, 45}, {0, 3}, {0, 0}},
    {{-36, 45}, {-12, 3}, {12, 45}, {36, 3}},
};

}  // namespace

// Undoes what InitializeTier hides, so a widget that last showed a tier comes back with its frame
// and without the label.
void HeroSlotRestrictionGui::ShowIcon(const std::string& sprite) {
    if (m_Border) m_Border->gameObject().SetActive(true);
    if (m_TierPart) m_TierPart->SetActive(false);
    if (!m_Image) return;
    m_Image->gameObject().SetActive(true);
    m_Image->SetSprite(sprite);
}

void HeroSlotRestrictionGui::InitializeWeaponType(WeaponType weaponType) {
    ShowIcon(WeaponTypeGui::GetIconSpriteName(weaponType));
}

void HeroSlotRestrictionGui::InitializeElement(ElementType element) {
    ShowIcon(ElementTypeGui::GetIconSpriteName(element));
}

void HeroSlotRestrictionGui::InitializeFaction(Faction faction) { ShowIcon(FactionGui::GetIconSpriteName(faction)); }

// The reverse of ShowIcon: the frame and image of an earlier use must go, or they would show
// together with the label.
void HeroSlotRestrictionGui::InitializeTier(int32_t tier) {
    if (m_Border) m_Border->gameObject().SetActive(false);
    if (m_Image) m_Image->gameObject().SetActive(false);
    if (m_TierPart) m_TierPart->SetActive(true);
    if (m_TierText) m_TierText->SetText(Tarnwick::Core::NumberFormatting::Format(tier) + "+");
}

std::vector<HeroSlotRestrictionsGui::Icon> HeroSlotRestrictionsGui::IconsFor(WeaponType weaponType, int32_t tier,
                                                                             ElementType element, Faction faction) {
    std::vector<Icon> icons;
    // The weapon type is a set of bits, one icon for each class found in it. All yields no icon
    // instead of four. AssaultRifle and Shotgun together with tier 3 and nothing else give three
    // icons: rifle, shotgun, tier.
    if (weaponType != WeaponType::None && weaponType != WeaponType::All)
        for (WeaponType type : kWeaponTypes)
            if ((static_cast<int32_t>(weaponType) & static_cast<int32_t>(type)) != 0)
                icons.push_back({Icon::Kind::Weapon, static_cast<int32_t>(type)});
    if (tier > 0) icons.push_back({Icon::Kind::Tier, tier});
    if (element != ElementType::None) icons.push_back({Icon::Kind::Element, static_cast<int32_t>(element)});
    if (faction != Faction::None) icons.push_back({Icon::Kind::Faction, static_cast<int32_t>(faction)});
    return icons;
}

Engine::Vector2 HeroSlotRestrictionsGui::PositionOf(int count, int index) {
    if (count < 1) return {0, 0};
    // Three icons use row 2, so index 1 sits at {24, 45}. With six icons, index 5 is clamped to
    // the last place of row 3, {36, 3}.
    const int row = std::min(count, 4) - 1;
    return kPositions[row][std::clamp(index, 0, row)];
}

void HeroSlotRestrictionsGui::InitializeRestrictions(WeaponType weaponType, int32_t tier, ElementType element,
                                                     Faction faction) {
    const std::vector<Icon> icons = IconsFor(weaponType, tier, element, faction);
    m_InitializeIndex = 0;
    for (const Icon& icon : icons) {
        // Icons beyond the number of widgets are dropped from the end of the list, so the faction
        // is the first to go.
        if (m_InitializeIndex >= static_cast<int>(m_Restrictions.size())) break;
        // An empty entry of the layout still takes its place, so the loop always moves on.
        const Engine::Ref<HeroSlotRestrictionGui> widget = m_Restrictions[static_cast<size_t>(m_InitializeIndex++)];
        if (!widget) continue;
        widget->gameObject().SetActive(true);
        switch (icon.kind) {
            case Icon::Kind::Weapon:
                widget->InitializeWeaponType(static_cast<WeaponType>(icon.value));
                break;
            case Icon::Kind::Tier:
                widget->InitializeTier(icon.value);
                break;
            case Icon::Kind::Element:
                widget->InitializeElement(static_cast<ElementType>(icon.value));
                break;
            case Icon::Kind::Faction:
                widget->InitializeFaction(static_cast<Faction>(icon.value));
                break;
        }
    }
    // An earlier call may have shown more icons; their widgets would otherwise stay visible.
    for (size_t i = static_cast<size_t>(m_InitializeIndex); i < m_Restrictions.size(); ++i)
        if (m_Restrictions[i]) m_Restrictions[i]->gameObject().SetActive(false);
    // Placing needs a second pass because each position depends on the final count: the first icon
    // sits at x -12 among two but at -24 among three. Empty entries are counted too and leave a
    // gap.
    for (int i = 0; i < m_InitializeIndex; ++i)
        if (const auto& widget = m_Restrictions[static_cast<size_t>(i)]; widget && widget->rectTransform())
            widget->rectTransform()->SetAnchoredPosition(PositionOf(m_InitializeIndex, i));
}

void HeroSlotRestrictionsGui::HideRestrictions() {
    m_InitializeIndex = 0;
    for (const auto& widget : m_Restrictions)
        if (widget) widget->gameObject().SetActive(false);
}

}  // namespace Kelvo

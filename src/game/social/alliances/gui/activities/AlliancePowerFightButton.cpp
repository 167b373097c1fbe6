/*
 * Draws the power-fight button from the manager's current data, read again each frame through the
 * base class's Update. The look text is either the word for loading or the theme icon's name and
 * the countdown, joined by a bar. Show uses that text only to tell loading from loaded and reads
 * the icon and time afresh.
 */
#include "game/social/alliances/gui/activities/AlliancePowerFightButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/presets/TypeGui.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightGuiNotification.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightButton);

void AlliancePowerFightButton::Describe(Engine::Type<AlliancePowerFightButton>& type) {
    type.Name("Kelvo::AlliancePowerFightButton")
        .Base<AllianceActivityLook>()
        .Field("m_LoadingPart", &AlliancePowerFightButton::m_LoadingPart)
        .Field("m_FightPart", &AlliancePowerFightButton::m_FightPart)
        .Field("m_Icon", &AlliancePowerFightButton::m_Icon)
        .Field("m_TimeText", &AlliancePowerFightButton::m_TimeText);
}

void AlliancePowerFightButton::Construct(
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_PowerFight = std::move(powerFight.value);
    m_Localization = std::move(localization.value);
}

// Look and Show both check the manager before they call this or ThemeIcon, which use it unchecked.
// Without data the text is empty.
std::string AlliancePowerFightButton::EndsIn() const {
    const auto& data = m_PowerFight->data();
    return data ? Countdown("ID_PowerFightEndsIn", data->secondsTillPowerFightEnd()) : std::string();
}

// The element wins when the fight has both an element and a faction.
std::string AlliancePowerFightButton::ThemeIcon() const {
    const auto& data = m_PowerFight->data();
    if (!data) return {};
    if (data->element() != ElementType::None) return ElementTypeGui::GetIconSpriteName(data->element());
    if (data->faction() != Faction::None) return FactionGui::GetIconSpriteName(data->faction());
    return {};
}

// The bar is there even when icon and time are both empty, so a loaded look can never equal
// "loading".
std::string AlliancePowerFightButton::Look() const {
    if (!m_PowerFight) return {};
    return m_PowerFight->dataLoading() ? std::string("loading") : ThemeIcon() + "|" + EndsIn();
}

void AlliancePowerFightButton::Show(const std::string& look) {
    if (!m_PowerFight) return;
    const bool loading = look == "loading";
    m_LoadingPart->SetActive(loading);
    m_FightPart->SetActive(!loading);
    if (loading) return;
    // Without a theme the icon keeps the sprite it had.
    if (const std::string icon = ThemeIcon(); !icon.empty()) m_Icon->SetSprite(icon);
    m_TimeText->SetText(EndsIn());
}

const std::type_info& AlliancePowerFightButton::badgeKind() const { return typeid(PowerFightGuiNotification); }

}  // namespace Kelvo

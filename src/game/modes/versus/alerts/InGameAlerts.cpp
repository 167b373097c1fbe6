/*
 * Gives the versus announcements their look and wording: a background from the shared palette and
 * a text resolved through the localization module handed in by the caller. The alerts hold raw
 * data and no finished sentence, so the wording follows whichever module is passed when the text
 * is asked for.
 */
#include "game/modes/versus/alerts/InGameAlerts.h"

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo::PVP {

KELVO_REGISTER(IInGameAlert);
KELVO_REGISTER(CheckPointCleared);
KELVO_REGISTER(OpponentAhead);
KELVO_REGISTER(PlayerAhead);

Engine::Color CheckPointCleared::bgColor() const { return KelvoColors::versusAlertColor(); }

std::string CheckPointCleared::GetLocalisation(const Tarnwick::Core::LocalizationModule& localization) const {
    // The count is formatted before it becomes the key's single argument, because the argument
    // list carries text, not numbers.
    return localization.LocalizeFormat("ID_OnlyXZombiesLeft", {Tarnwick::Core::NumberFormatting::Format(zombiesLeft)});
}

Engine::Color OpponentAhead::bgColor() const { return KelvoColors::opponentColor(); }

std::string OpponentAhead::GetLocalisation(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.LocalizeFormat("ID_OpponentIsInLead", {m_OpponentName});
}

Engine::Color PlayerAhead::bgColor() const { return KelvoColors::myColor(); }

std::string PlayerAhead::GetLocalisation(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize("ID_YouAreInLead");
}

}  // namespace Kelvo::PVP

/*
 * Tells the player which rank a refused action needs: Initialize takes the number from the dialog
 * cache, has RankTextId turn it into a text id and puts the localized words into the description.
 */
#include "game/social/alliances/dialogs/AllianceInsufficientRightsDialog.h"

#include "engine/ui/Text.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/data/alliances/AlliancePlayerData.h"

namespace Kelvo {

using Alliances::AllianceRank;

void AllianceInsufficientRightsDialog::Describe(Engine::Type<AllianceInsufficientRightsDialog>& type) {
    type.Name("Kelvo::AllianceInsufficientRightsDialog")
        .Base<AllianceIconDialog>()
        .Field("m_Description", &AllianceInsufficientRightsDialog::m_Description);
}

const char* AllianceInsufficientRightsDialog::RankTextId(int32_t requiredRank) {
    switch (static_cast<AllianceRank>(requiredRank)) {
        case AllianceRank::Leader:
            return "ID_Leader";
        case AllianceRank::Deputy:
            return "ID_DeputyOrLeader";
        case AllianceRank::Officer:
            return "ID_OfficerOrHigher";
        // Any other number ends here too, even one that names no rank, since the cast does not
        // check it.
        default:
            return nullptr;
    }
}

void AllianceInsufficientRightsDialog::Initialize() {
    AllianceIconDialog::Initialize();
    if (!localization || !m_Description) return;
    const char* rank = RankTextId(m_DialogCache->requiredRank());
    // A null id becomes an empty string, so the sentence still appears with nothing in the rank's
    // place.
    m_Description->SetText(localization->LocalizeFormat("ID_InsufficientRightsText",
                                                        {rank ? localization->Localize(rank) : std::string()}));
}

}  // namespace Kelvo

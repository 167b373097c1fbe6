/*
 * Ties the two badge types behind one dot together: the same pair appears in the lookup and in the
 * change filter, so a badge added to one has to be added to both.
 */
#include "game/social/alliances/badges/AllianceCardBadges.h"

#include "game/menu/badges/GuiNotificationManager.h"
#include "game/social/alliances/badges/AllianceJoinRequestGuiNotification.h"
#include "game/social/alliances/badges/AllianceLevelGuiNotification.h"

namespace Kelvo::AllianceCardBadges {

bool AnyOn(const GuiNotificationManager& notifications) {
    return notifications.HasNotificationList(
        {&typeid(AllianceJoinRequestGuiNotification), &typeid(AllianceLevelGuiNotification)});
}

bool Concerns(const Engine::Ref<GuiNotification>& changed) {
    // A null reference passes at once, before either cast is tried.
    return !changed || changed.As<AllianceJoinRequestGuiNotification>() || changed.As<AllianceLevelGuiNotification>();
}

}  // namespace Kelvo::AllianceCardBadges

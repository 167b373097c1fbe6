#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/NotificationsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: which local notifications the player allows, and which one-time reminders
/// were used.
class NotificationsData : public Tarnwick::Core::DataAccessObject<NotificationsData, NotificationsDataRaw> {
public:
    static void Describe(Engine::Type<NotificationsData>& type) { type.Name("Kelvo::NotificationsData"); }
};

}  // namespace Kelvo

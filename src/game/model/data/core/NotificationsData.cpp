/*
 * Answers and edits the notification settings as single bits of two masks in the player's record.
 * Each change is written to the record first and then goes through `SendSettings`, which reads the
 * masks back, so a new setter must keep that order or the server would get the old values. Without
 * a server module the changes stay in the local record.
 */
#include "game/model/data/core/NotificationsData.h"

#include <optional>

#include "framework/server/module/ServerModule.h"
#include "game/start/server/commands/inbox/InboxCommands.h"

namespace Kelvo {

namespace {

/// The mask with bit n set; the shift is done unsigned, so bit 31 gives the sign bit rather than undefined
/// behaviour.
int32_t Bit(int32_t n) { return static_cast<int32_t>(1u << (static_cast<uint32_t>(n) % 32u)); }

/// The reminder that switching a kind on makes needless.
std::optional<NotificationReminderType> ReminderOf(NotificationType type) {
    switch (type) {
        case NotificationType::FullEnergy:
            return NotificationReminderType::Energy;
        case NotificationType::FullSkillPoints:
            return NotificationReminderType::SkillPoints;
        case NotificationType::RaidsCompleted:
            return NotificationReminderType::Raids;
        // Kinds without a reminder end here, and switching them on leaves the reminders mask
        // alone.
        default:
            return std::nullopt;
    }
}

}  // namespace

void NotificationsData::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule) {
    m_ServerModule = std::move(serverModule.value);
}

bool NotificationsData::IsNotificationEnabled(NotificationType type) const {
    return type == NotificationType::LapsedPlayer ||
           (raw().enabledNotificationsMask & Bit(static_cast<int32_t>(type))) != 0;
}

bool NotificationsData::WasReminderConsumed(NotificationReminderType reminder) const {
    return (raw().consumedRemindersMask & Bit(static_cast<int32_t>(reminder))) != 0;
}

void NotificationsData::ConsumeReminder(NotificationReminderType reminder) {
    rawData().consumedRemindersMask |= Bit(static_cast<int32_t>(reminder));
    SendSettings();
}

void NotificationsData::SetNotificationEnabled(NotificationType type, bool enabled) {
    const int32_t bit = Bit(static_cast<int32_t>(type));
    if (enabled) {
        rawData().enabledNotificationsMask |= bit;
        if (const auto reminder = ReminderOf(type))
            rawData().consumedRemindersMask |= Bit(static_cast<int32_t>(*reminder));
    } else {
        // Clears this bit only: for kind 2 the bit is 4, so a mask of 7 becomes 3. The reminders
        // mask stays as it was, so a reminder used up earlier does not return.
        rawData().enabledNotificationsMask &= ~bit;
    }
    SendSettings();
}

void NotificationsData::SetAllNotificationsEnabled(bool enabled) {
    // As a signed 32-bit value, -1 has every bit set, so this also switches on bits that no kind
    // uses yet.
    rawData().enabledNotificationsMask = enabled ? -1 : 0;
    rawData().consumedRemindersMask = -1;
    SendSettings();
}

void NotificationsData::SendSettings() {
    if (m_ServerModule)
        m_ServerModule->BufferAction(Engine::New<ChangeNotificationSettingsCommand>(raw().enabledNotificationsMask,
                                                                                    raw().consumedRemindersMask));
}

}  // namespace Kelvo

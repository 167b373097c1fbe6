#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/menu/notifications/NotificationType.h"

namespace Kelvo {

class NotificationManager;

/// One row of the notification settings: a kind of notification the player switches on or off. It keeps no state
/// of its own; reading asks the manager, so a switch reads off while the phone's permission is missing, and writing
/// starts the manager's switch.
class NotificationSetting : public Engine::Object {
public:
    static void Describe(Engine::Type<NotificationSetting>& type) { type.Name("Kelvo::NotificationSetting"); }

    /// The twelve switches in the order the settings list them.
    static std::vector<Engine::Ref<NotificationSetting>> CreateAll(const Engine::Ref<NotificationManager>& manager);

    virtual std::string localizationId() const = 0;
    virtual NotificationType id() const = 0;
    bool enabled() const;
    void enabled(bool value);

protected:
    NotificationSetting() = default;

private:
    /// The manager owns the switches through its data.
    Engine::Weak<NotificationManager> m_NotificationManager;
};

#define KELVO_NOTIFICATION_SETTING(Class, Kind, TextId)                                                              \
    class Class final : public NotificationSetting {                                                                 \
    public:                                                                                                          \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<NotificationSetting>(); } \
        std::string localizationId() const override { return TextId; }                                               \
        NotificationType id() const override { return NotificationType::Kind; }                                      \
    };

KELVO_NOTIFICATION_SETTING(AnnouncementsNotificationSetting, Announcements, "ID_NotificationAnnouncements")
KELVO_NOTIFICATION_SETTING(EventsNotificationSetting, Events, "ID_NotificationEvents")
KELVO_NOTIFICATION_SETTING(FreeCratesOrGoldNotificationSetting, FreeCratesOrGold, "ID_NotificationFreeCratesOrGold")
KELVO_NOTIFICATION_SETTING(RaidsCompletedNotificationSetting, RaidsCompleted, "ID_NotificationRaidsCompleted")
KELVO_NOTIFICATION_SETTING(FullEnergyNotificationSetting, FullEnergy, "ID_NotificationFullEnergy")
KELVO_NOTIFICATION_SETTING(FullSkillPointsNotificationSetting, FullSkillPoints, "ID_NotificationFullSkillPoints")
KELVO_NOTIFICATION_SETTING(LoginRewardNotificationSetting, DailyTaskLoginReward, "ID_NotificationLoginReward")
KELVO_NOTIFICATION_SETTING(MidnightNotificationSetting, LocalMidnight, "ID_NotificationMidnight")
KELVO_NOTIFICATION_SETTING(FreeSpinNotificationSetting, FreeSpin, "ID_NotificationFreeSpin")
KELVO_NOTIFICATION_SETTING(PowerFightNotificationSetting, PowerFight, "ID_NotificationPowerFight")
KELVO_NOTIFICATION_SETTING(AlienGiftNotificationSetting, AlienGift, "ID_NotificationAlienGift")
KELVO_NOTIFICATION_SETTING(TitanNotificationSetting, Titan, "ID_NotificationTitan")

#undef KELVO_NOTIFICATION_SETTING

}  // namespace Kelvo

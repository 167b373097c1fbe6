#pragma once
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Kelvo::Local {

/// A profile of the phone's notification settings: its id and the Android channel it shows as.
struct NotificationProfileEntry {
    static void Describe(Engine::Type<NotificationProfileEntry>& type) {
        type.Name("Kelvo::Local::NotificationProfileEntry")
            .Field("id", &NotificationProfileEntry::id)
            .Field("androidChannelName", &NotificationProfileEntry::androidChannelName)
            .Field("androidChannelDescription", &NotificationProfileEntry::androidChannelDescription);
    }
    std::string id;
    std::string androidChannelName;
    std::string androidChannelDescription;
};

/// The phone's notification settings shipped with the game: a definition asset.
class NotificationSettings : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<NotificationSettings>& type) {
        type.Name("Kelvo::Local::NotificationSettings")
            .Base<Engine::DataAsset>()
            .Field("profiles", &NotificationSettings::profiles);
    }
    std::vector<NotificationProfileEntry> profiles;
};

}  // namespace Kelvo::Local

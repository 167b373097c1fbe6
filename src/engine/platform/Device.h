#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the game asks of the machine it runs on.
struct DeviceFacts {
    std::string timeZone;              // the zone's name, e.g. "Europe/Berlin"
    std::string timeZoneStandardName;  // its standard-time abbreviation, e.g. "CET"
    int utcOffsetMinutes = 0;
    bool daylightSaving = false;
    std::string language;  // two letters, e.g. "en"
    std::string country;   // two letters, e.g. "US"; empty when unknown
    std::string model;
    std::string system;  // operating system, release and machine
    int64_t memoryMegabytes = 0;
    int cores = 1;
    int cpuMegahertz = 0;  // the fastest core's top frequency; 0 when the machine does not say
    std::string uniqueId;  // random once, then kept in the data folder
    int64_t freeStorageBytes = 0;
    bool networkReachable = false;
};

/// The device's facts, read from the machine on first use, and the few things the game asks it to do.
/// Tests replace the facts with `Override`.
class Device {
public:
    static const DeviceFacts& facts();
    static void Override(DeviceFacts facts);
    /// Reads the machine again, dropping an override.
    static void Refresh();

    /// Hands an http or https URL to the desktop's opener; false for any other URL or when none could start.
    static bool OpenUrl(std::string_view url);
    /// Keeps the addresses `OpenUrl` accepts instead of starting the opener (a run without a display).
    static void RecordUrlsOnly(bool on);
    /// Every address `OpenUrl` accepted, in order.
    static const std::vector<std::string>& openedUrls();
    static void Vibrate();
    /// Keeps the screen from dimming and the machine from sleeping while on (a long download, a mission).
    static void SetSleepInhibited(bool on);
    static bool sleepInhibited();
    /// True for the URLs `OpenUrl` accepts.
    static bool IsWebUrl(std::string_view url);
};

}  // namespace Engine

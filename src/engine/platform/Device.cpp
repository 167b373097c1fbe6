/*
 * Collects facts about the machine from the environment, system files and system calls, and
 * carries out small requests such as opening a URL or holding off the screen saver. The facts are
 * read together on first use and then served from one stored copy until Refresh or Override
 * replaces it. Reading them also uses the data folder, for the free space and the stored id, so
 * that folder has to be chosen beforehand.
 */
#include "engine/platform/Device.h"
#include "engine/data/IdRandom.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/SecureRandom.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

extern char** environ;

namespace Engine {

namespace {

// A file that cannot be opened gives an empty string, which callers take as "not known". Trailing
// white space is cut off.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// Tries the TZ variable, then /etc/timezone, then the target of the /etc/localtime link, and
// settles for UTC. A leading colon in TZ is dropped, so ":Europe/Vienna" gives "Europe/Vienna".
std::string TimeZoneName() {
    if (const char* zone = std::getenv("TZ"); zone && *zone) return zone[0] == ':' ? zone + 1 : zone;
    if (std::string zone = FirstLine("/etc/timezone"); !zone.empty()) return zone;
    std::error_code error;
    std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
    // "zoneinfo/" has 9 characters, so "/usr/share/zoneinfo/Europe/Vienna" leaves "Europe/Vienna".
    if (auto at = target.find("zoneinfo/"); !error && at != std::string::npos) return target.substr(at + 9);
    return "UTC";
}

void ReadClock(DeviceFacts& facts) {
    facts.timeZone = TimeZoneName();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r need not set tzname, which is read below, so the zone is loaded explicitly.
    tzset();
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC: 7200 becomes 120 minutes.
    facts.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    facts.timeZoneStandardName = tzname[0];
    facts.daylightSaving = local.tm_isdst > 0;
}

void ReadLocale(DeviceFacts& facts) {
    std::string locale;
    // In order of precedence; the first variable that is set and not empty decides.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) {
            locale = value;
            break;
        }
    // "de_AT.UTF-8" or "de_AT@euro": language, then country.
    locale = locale.substr(0, locale.find_first_of(".@"));
    facts.language = locale.substr(0, locale.find('_'));
    // Language codes have two or three letters, so a locale such as "C", or none at all, falls
    // back to English.
    if (facts.language.size() != 2 && facts.language.size() != 3) facts.language = "en";
    if (auto underscore = locale.find('_'); underscore != std::string::npos)
        facts.country = locale.substr(underscore + 1);
}

/// The top frequency the kernel gives for the first core (in kHz), else the clock "/proc/cpuinfo" shows now.
int CpuMegahertz() {
    const std::string top = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // An unreadable file gives an empty string, which atoi turns into 0, and the search moves on
    // to /proc/cpuinfo. A value of 3600000 kHz becomes 3600.
    if (int kilohertz = std::atoi(top.c_str()); kilohertz > 0) return kilohertz / 1000;
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.starts_with("cpu MHz"))
            if (auto colon = line.find(':'); colon != std::string::npos) return std::atoi(line.c_str() + colon + 1);
    return 0;
}

void ReadMachine(DeviceFacts& facts) {
    facts.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (facts.model.empty()) facts.model = "Linux PC";
    utsname name{};
    if (uname(&name) == 0) facts.system = std::string(name.sysname) + " " + name.release + " " + name.machine;
    // Widened before multiplying, so the byte count is worked out in 64 bits.
    facts.memoryMegabytes = static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    // The library may answer 0 when it cannot tell the number of cores.
    facts.cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    facts.cpuMegahertz = CpuMegahertz();
}

void ReadStorage(DeviceFacts& facts) {
    struct statvfs stats{};
    std::filesystem::path folder = DataFolder::Default();
    try {
        folder = DataFolder::Path();
    } catch (const FileError&) {
        folder = folder.parent_path();  // the nearest folder that may exist
    }
    // Counts the blocks open to ordinary users, without those reserved for root. If the call
    // fails, the fact keeps its initial value.
    if (statvfs(folder.c_str(), &stats) == 0)
        facts.freeStorageBytes = static_cast<int64_t>(stats.f_bavail) * static_cast<int64_t>(stats.f_frsize);
}

// Judges by interfaces alone: one that is up, running and not loopback is enough. Nothing is sent,
// so this does not prove that the internet answers.
bool NetworkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK))
            reachable = true;
    freeifaddrs(list);
    return reachable;
}

std::string UniqueId() {
    constexpr const char* kFile = "device-id";
    // Made before the file is read, so there is an id to return even if reading or writing fails.
    // 16 bytes give 32 hex characters, the length a stored id must have; one of another length is
    // replaced.
    std::string made = Hex::Encode(IdRandom::Get(16));
    try {
        if (std::optional<std::string> stored = TextFile::Read(kFile); stored && stored->size() == 32) return *stored;
        TextFile::Write(kFile, made);
    } catch (const FileError& error) {
        // The game still runs; only the id changes with each start until the folder can be written.
        Log::Warning("#Device# Cannot keep the device id: {}", error.what());
    }
    return made;
}

DeviceFacts ReadFacts() {
    DeviceFacts facts;
    ReadClock(facts);
    ReadLocale(facts);
    ReadMachine(facts);
    ReadStorage(facts);
    facts.networkReachable = NetworkReachable();
    facts.uniqueId = UniqueId();
    return facts;
}

std::optional<DeviceFacts>& Current() {
    static std::optional<DeviceFacts> current;
    return current;
}

}  // namespace

const DeviceFacts& Device::facts() {
    if (!Current()) Current() = ReadFacts();
    return *Current();
}

void Device::Override(DeviceFacts facts) { Current() = std::move(facts); }

// Reads everything anew, which also discards facts set by Override.
void Device::Refresh() { Current() = ReadFacts(); }

bool Device::IsWebUrl(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool web = lower.starts_with("http://") || lower.starts_with("https://");
    // Rejects spaces, control characters and DEL anywhere in the URL; bytes above 0x7f pass.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7f; });
    return web && clean;
}

namespace {
struct OpenedUrls {
    bool recordOnly = false;
    std::vector<std::string> urls;
};
OpenedUrls& Opened() {
    static OpenedUrls opened;
    return opened;
}
}  // namespace

void Device::RecordUrlsOnly(bool on) { Opened().recordOnly = on; }

const std::vector<std::string>& Device::openedUrls() { return Opened().urls; }

bool Device::OpenUrl(std::string_view url) {
    if (!IsWebUrl(url)) {
        Log::Warning("#Device# Refused to open \"{}\": only http and https addresses are opened", url);
        return false;
    }
    // Recorded before the opener starts, so the list also holds URLs whose opener could not be
    // started, but not refused ones.
    Opened().urls.emplace_back(url);
    if (Opened().recordOnly) {
        Log::Info("#Device# Opened {}", url);
        return true;
    }
    // The URL is one argument of the opener, never a shell command line.
    std::string argument(url);
    // The argument list takes pointers to mutable characters, hence an array and a string copy
    // instead of literals.
    char program[] = "xdg-open";
    char* arguments[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    // Success means only that the opener was started; its own exit status is not looked at.
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("#Device# Could not start xdg-open for {}", url);
        return false;
    }
    // The opener hands the URL to the browser and ends; reap it on a side thread so no zombie stays.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void Device::Vibrate() { Log::Info("#Device# Vibrate (this device has no vibration motor)"); }

void Device::SetSleepInhibited(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Asks SDL instead of keeping a flag, so changes made elsewhere through SDL show up too.
bool Device::sleepInhibited() { return !SDL_IsScreenSaverEnabled(); }

}  // namespace Engine

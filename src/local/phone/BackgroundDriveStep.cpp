#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/Downloader.h"
#include "engine/assets/HttpDownloader.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/DataFolder.h"
#include "framework/core/assets/DeviceState.h"
#include "local/phone/PhoneDevice.h"

// The scenario step that plays the content host's and the phone's side of remote content, so that downloads are
// seen although the game ships all its content. Bundles come from a folder of the run's own through a slow copy;
// the game itself decides what it fetches:
//   background remote KEY MB     the host offers a remote bundle of that size for the catalogue key KEY
//   background broken KEY        the host offers a bundle for KEY that cannot be fetched
//   background mend KEY          the broken bundle for KEY can be fetched from now on
//   background wifi on|off       the phone is on Wi-Fi, or on carrier data only
//   background disk MB           the phone has that many megabytes free
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;
namespace fs = std::filesystem;

// A bundle arrives in about two seconds a megabyte, so that its record is there to be seen.
constexpr int64_t kBytesPerFrame = 1 << 13;

struct BackgroundPlay {
    Engine::Ref<PhoneDevice> device;
    std::map<std::string, int64_t> brokenBytes;
};

BackgroundPlay& backgroundPlayed() {
    static BackgroundPlay state;
    return state;
}

PhoneDevice& BackgroundDevice() {
    if (!backgroundPlayed().device) {
        backgroundPlayed().device = Engine::New<PhoneDevice>();
        Tarnwick::Core::DeviceState::Install(backgroundPlayed().device);
    }
    return *backgroundPlayed().device;
}

fs::path RemoteBundleFolder() { return Engine::DataFolder::Path() / "remote"; }

/// The bundle behind a key: a key that names a file in a folder, such as a hero's picture, gets a bundle of the
/// same name with its slashes turned into dashes.
std::string BundleNameOf(const std::string& key) {
    std::string name = key;
    std::ranges::replace(name, '/', '-');
    if (!Engine::BundleCache::IsSafeName(name)) throw DriveFailure("background: \"" + key + "\" is not a bundle name");
    return name;
}

void WriteBundle(const std::string& key, int64_t bytes) {
    std::ofstream(RemoteBundleFolder() / (BundleNameOf(key) + ".bundle"), std::ios::binary) << std::string(bytes, 'k');
}

/// A catalogue of one bundle behind the key; the file is written only when it is to be found.
void PublishRemoteBundle(const std::string& key, int64_t bytes, bool reachable) {
    const std::string bundle = BundleNameOf(key);
    fs::create_directories(RemoteBundleFolder());
    if (reachable) WriteBundle(key, bytes);
    if (Engine::Assets::cache().folder().empty())
        Engine::Assets::cache() = Engine::BundleCache(Engine::DataFolder::Path() / "bundles");
    // Slow copies of the offered bundles; the game server's content still comes over HTTP.
    Engine::Assets::SetDownloader(Engine::New<Engine::HttpDownloader>(20, kBytesPerFrame));
    const std::string catalog = "{\"bundles\":[{\"name\":\"" + bundle + "\",\"url\":\"" + bundle +
                                ".bundle\",\"size\":" + std::to_string(bytes) +
                                ",\"hash\":\"drive\"}],\"entries\":[{\"key\":\"" + key +
                                "\",\"type\":\"file\",\"bundle\":\"" + bundle + "\"}]}";
    std::string error;
    auto parsed = Engine::Catalog::Parse(catalog, "file://" + RemoteBundleFolder().string() + "/", error);
    if (!parsed) throw DriveFailure("background: " + error);
    Engine::Assets::AddCatalog(parsed);
}

void OfferRemoteBundle(const std::string& key, int64_t bytes, bool reachable) {
    BackgroundDevice();
    PublishRemoteBundle(key, bytes, reachable);
    if (!reachable) backgroundPlayed().brokenBytes[key] = bytes;
}

void MendRemoteBundle(const std::string& key) {
    const auto broken = backgroundPlayed().brokenBytes.find(key);
    if (broken == backgroundPlayed().brokenBytes.end())
        throw DriveFailure("background: no broken bundle for \"" + key + "\"");
    WriteBundle(key, broken->second);
    backgroundPlayed().brokenBytes.erase(broken);
}

int64_t ParseMegabytes(const std::string& text) {
    try {
        return static_cast<int64_t>(std::stod(text) * 1048576);
    } catch (const std::exception&) {
        throw DriveFailure("background: \"" + text + "\" is not a number of megabytes");
    }
}

void BackgroundStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const auto word = [&step](size_t index) { return step.words.size() > index ? step.Word(index).text : ""; };
    const std::string what = word(0);
    if (what == "remote" && step.words.size() == 3) return OfferRemoteBundle(word(1), ParseMegabytes(word(2)), true);
    if (what == "broken" && step.words.size() == 2) return OfferRemoteBundle(word(1), 1048576, false);
    if (what == "mend" && step.words.size() == 2) return MendRemoteBundle(word(1));
    if (what == "wifi" && (word(1) == "on" || word(1) == "off")) {
        BackgroundDevice().SetReachability(word(1) == "on"
                                               ? Tarnwick::Core::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : Tarnwick::Core::NetworkReachability::ReachableViaCarrierDataNetwork);
        return;
    }
    if (what == "disk" && step.words.size() == 2) {
        BackgroundDevice().SetFreeMegabytes(static_cast<int32_t>(ParseMegabytes(word(1)) / 1048576));
        return;
    }
    throw DriveFailure("background takes remote KEY MB, broken KEY, mend KEY, wifi on|off or disk MB");
}

const Engine::DriveStepRegistration g_BackgroundStep{
    "background",
    "background remote KEY MB | background broken KEY | background mend KEY | background wifi on|off | "
    "background disk MB",
    BackgroundStep};

}  // namespace

}  // namespace Kelvo::Local

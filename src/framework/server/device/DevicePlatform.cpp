/*
 * Answers the device questions for the desktop and keeps the one platform object that other code
 * asks. Callers reach it through Current(), which makes the desktop's own on first need unless
 * Use() has put another in its place. Links are recorded and logged here, and quitting goes
 * through the input system.
 */
#include "framework/server/device/DevicePlatform.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"

namespace Tarnwick::Core {

namespace {

// Built on the first call, so the slot is ready even for a caller that runs during static
// initialisation.
Engine::Ref<DevicePlatform>& Chosen() {
    static Engine::Ref<DevicePlatform> chosen;
    return chosen;
}

}  // namespace

std::string DevicePlatform::DeviceLanguage() { return Engine::Device::facts().language; }
std::string DevicePlatform::DeviceCountry() { return Engine::Device::facts().country; }
std::string DevicePlatform::PackageName() { return "com.tarnwick.kelvo"; }
int32_t DevicePlatform::VersionCode() { return 1; }
std::string DevicePlatform::BundleVersion() { return "0.1.0"; }
// The desktop is no phone: no system level and no external storage, so no expansion file either.
int32_t DevicePlatform::SdkLevel() { return 0; }
std::string DevicePlatform::ExternalStorageState() { return "removed"; }
std::string DevicePlatform::ExternalStorageDirectory() { return {}; }
std::string DevicePlatform::DataPath() { return Engine::DataFolder::Path().string(); }

bool DevicePlatform::FileExists(const std::string& path) {
    // With the error code, a failed lookup gives false instead of throwing; a folder gives false
    // too.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool DevicePlatform::HasPermission(std::string_view /*permission*/) { return true; }
void DevicePlatform::RequestPermission(std::string_view /*permission*/) {}
void DevicePlatform::RestartMainActivity() { Engine::Log::Warning("The desktop does not restart its activity"); }

void DevicePlatform::OpenLink(std::string_view url) {
    m_OpenedLinks.emplace_back(url);
    Engine::Log::Info("Opened link {}", url);
}

void DevicePlatform::Quit() {
    // As if the window were closed, so that the game ends the way it always does.
    Engine::InputEvent quit;
    quit.kind = Engine::InputEvent::Kind::Quit;
    Engine::InputSystem::Inject(quit);
}

DevicePlatform& DevicePlatform::Current() {
    Engine::Ref<DevicePlatform>& chosen = Chosen();
    if (!chosen) chosen = Engine::New<DevicePlatform>();
    return *chosen;
}

// The slot lets go of the former platform, so a reference taken from Current() must not be kept
// across this call.
void DevicePlatform::Use(Engine::Ref<DevicePlatform> platform) { Chosen() = std::move(platform); }

}  // namespace Tarnwick::Core

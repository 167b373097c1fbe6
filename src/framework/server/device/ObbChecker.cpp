/*
 * Works out where the expansion files lie and, when the component awakes, decides whether the
 * program must restart to reach the main one. Package name, version code and folder sit in statics
 * that all instances share, filled on first need. Awake restarts, asks for the permission or does
 * nothing; after a request, OnApplicationPause looks at the answer on each resume and either
 * restarts or blocks the game.
 */
#include "framework/server/device/ObbChecker.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/server/device/DevicePlatform.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ObbChecker);

int32_t ObbChecker::versionCode() {
    // Zero marks a version not read yet, so a platform that reports 0 is asked again at each call.
    if (s_ObbVersion == 0) PopulateOBBProperties();
    return s_ObbVersion;
}

const std::string& ObbChecker::obbPackage() {
    if (!s_ObbPackage) PopulateOBBProperties();
    return *s_ObbPackage;
}

void ObbChecker::PopulateOBBProperties() {
    DevicePlatform& platform = DevicePlatform::Current();
    s_ObbPackage = platform.PackageName();
    s_ObbVersion = platform.VersionCode();
}

bool ObbChecker::isMainObbInstalled() {
    const auto path = GetMainObbPath();
    return path && DevicePlatform::Current().FileExists(*path);
}

std::optional<std::string> ObbChecker::GetExpansionFilePath() {
    DevicePlatform& platform = DevicePlatform::Current();
    if (platform.ExternalStorageState() != Environment_MediaMounted) {
        // Dropping the kept folder here makes the next call after a remount ask for the storage
        // directory again.
        s_ExpansionFilePath.clear();
        return std::nullopt;
    }
    if (s_ExpansionFilePath.empty())
        s_ExpansionFilePath = platform.ExternalStorageDirectory() + "/Android/obb/" + obbPackage();
    return s_ExpansionFilePath;
}

std::optional<std::string> ObbChecker::GetMainObbPath() { return GetObbPackagePath(GetExpansionFilePath(), "main"); }

std::optional<std::string> ObbChecker::GetPatchObbPath() { return GetObbPackagePath(GetExpansionFilePath(), "patch"); }

std::optional<std::string> ObbChecker::GetObbPackagePath(const std::optional<std::string>& folder,
                                                         std::string_view prefix) {
    if (!folder || folder->empty()) return std::nullopt;
    // Version code 1 and package "com.tarnwick.kelvo" give "main.1.com.tarnwick.kelvo.obb" inside
    // the folder.
    return *folder + "/" + std::string(prefix) + "." + std::to_string(versionCode()) + "." + obbPackage() + ".obb";
}

int32_t ObbChecker::GetSDKLevel() { return DevicePlatform::Current().SdkLevel(); }

void ObbChecker::Awake() {
    DevicePlatform& platform = DevicePlatform::Current();
    const int32_t sdk = GetSDKLevel();
    const bool mainFound = isMainObbInstalled();
    Engine::Log::Info("====Main found: {} at path {} sdk: {}====", mainFound ? "True" : "False",
                      GetMainObbPath().value_or(""), sdk);
    const std::string dataPath = platform.DataPath();
    Engine::Log::Info("====Data path: {}====", dataPath);
    // A data path that names an .obb file ends the check. Without this line, a start on level 23
    // or 24 with the file found and the permission given would restart every time.
    if (dataPath.find(".obb") != std::string::npos) return;
    if ((sdk != 23 && sdk != 24) || !mainFound) return;
    if (platform.HasPermission(kReadPermission)) {
        Engine::Log::Warning("Awake restart");
        Restart();
        return;
    }
    Engine::Log::Warning("Requesting permission");
    // Set before the request, because OnApplicationPause ignores every resume until this is true.
    m_RequestingPermission = true;
    platform.RequestPermission(kReadPermission);
}

void ObbChecker::OnApplicationPause(bool paused) {
    Engine::Log::Warning("OnApplicationPause {}", paused ? "True" : "False");
    if (paused || !m_RequestingPermission) return;
    if (DevicePlatform::Current().HasPermission(kReadPermission)) {
        Engine::Log::Warning("Permissions GRANTED");
        m_DontHavePermissions = false;
        HidePermissionMessage();
        s_IsObbProperlyMounted = true;
        Restart();
        return;
    }
    Engine::Log::Warning("Permissions not granted");
    m_DontHavePermissions = true;
    s_IsObbProperlyMounted = false;
    ShowPermissionMessage();
}

void ObbChecker::ShowPermissionMessage() {
    // A further refusal finds the message still standing and adds no second one.
    if (m_Message || !m_MessagePrefab) return;
    m_Message = Engine::Instantiate(*m_MessagePrefab);
    Engine::Transform* quit = m_Message->transform().Find("Message/Quit");
    if (!quit) throw std::runtime_error("the permission message has no Message/Quit");
    quit->gameObject().GetComponent<Engine::Button>()->onClick.Add(this, &ObbChecker::Quit);
}

void ObbChecker::HidePermissionMessage() {
    if (!m_Message) return;
    Engine::Destroy(*m_Message);
    // Emptying the reference lets a later refusal build a new message, since ShowPermissionMessage
    // returns early while it is set.
    m_Message.Reset();
}

void ObbChecker::Quit() {
    Engine::Log::Info("Quit");
    DevicePlatform::Current().Quit();
}

void ObbChecker::Restart() {
    Engine::Log::Warning("Restarting main activity");
    DevicePlatform::Current().RestartMainActivity();
}

// The statics outlive every component, so without this the values read from one test's platform
// would answer in the next.
void ObbChecker::ResetForTests() {
    s_ObbVersion = 0;
    s_ObbPackage.reset();
    s_IsObbProperlyMounted = true;
    s_ExpansionFilePath.clear();
}

}  // namespace Tarnwick::Core

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// What the device utilities ask of the phone's system and of the maker's plug-ins. The desktop answers for
/// itself (its locale, a fixed version code, no external storage); a stand-in or a test can take its place.
class DevicePlatform : public Engine::Object {
public:
    static constexpr std::string_view kMediaMounted = "mounted";

    virtual std::string DeviceLanguage();
    virtual std::string DeviceCountry();
    virtual std::string PackageName();
    virtual int32_t VersionCode();
    /// The application's version text as the build declares it.
    virtual std::string BundleVersion();
    virtual int32_t SdkLevel();
    virtual std::string ExternalStorageState();
    virtual std::string ExternalStorageDirectory();
    virtual std::string DataPath();
    virtual bool FileExists(const std::string& path);
    virtual bool HasPermission(std::string_view permission);
    virtual void RequestPermission(std::string_view permission);
    virtual void RestartMainActivity();
    virtual void OpenLink(std::string_view url);
    virtual void Quit();

    /// The links opened so far; the desktop only records them.
    const std::vector<std::string>& openedLinks() const { return m_OpenedLinks; }

    /// The platform in use: the desktop's unless another was chosen.
    static DevicePlatform& Current();
    /// Uses another platform from now on; none goes back to the desktop's.
    static void Use(Engine::Ref<DevicePlatform> platform);

private:
    std::vector<std::string> m_OpenedLinks;
};

}  // namespace Tarnwick::Core

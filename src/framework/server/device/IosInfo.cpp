#include "framework/server/device/IosInfo.h"

#include "framework/server/device/DevicePlatform.h"

const std::string& IosInfo::bundleVersion() {
    std::optional<std::string>& version = m_BundleVersion();
    if (!version) version = Tarnwick::Core::DevicePlatform::Current().BundleVersion();
    return *version;
}

std::optional<std::string>& IosInfo::m_BundleVersion() {
    static std::optional<std::string> version;
    return version;
}

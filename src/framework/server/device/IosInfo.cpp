/*
 * Reads the version text from the current platform on first use and keeps it, so a platform chosen
 * later does not change the answer.
 */
#include "framework/server/device/IosInfo.h"

#include "framework/server/device/DevicePlatform.h"

const std::string& IosInfo::bundleVersion() {
    std::optional<std::string>& version = m_BundleVersion();
    if (!version) version = GetVersionInfo();
    return *version;
}

std::string IosInfo::GetVersionInfo() { return Tarnwick::Core::DevicePlatform::Current().BundleVersion(); }

std::optional<std::string>& IosInfo::m_BundleVersion() {
    static std::optional<std::string> version;
    return version;
}

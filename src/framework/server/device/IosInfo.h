#pragma once
#include <optional>
#include <string>

/// The application's version text, read once from the build.
class IosInfo {
public:
    static const std::string& bundleVersion();

private:
    /// The version text as the build declares it.
    static std::string GetVersionInfo();
    static std::optional<std::string>& m_BundleVersion();
};

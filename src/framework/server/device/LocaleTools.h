#pragma once
#include <string>

namespace Tarnwick::Core {

/// The device's language and country, as the locale plug-in gives them.
class LocaleTools {
public:
    static std::string GetDeviceLanguage();
    static std::string GetDeviceCountry();
    /// Language and country joined by "-": "pt-BR".
    static std::string GetDeviceLocale() { return GetDeviceLanguage() + "-" + GetDeviceCountry(); }
    /// The English name of the system language ("English" for "en"), as requests send it; the code itself for a
    /// language without a name here.
    static std::string GetSystemLanguageName();
};

}  // namespace Tarnwick::Core

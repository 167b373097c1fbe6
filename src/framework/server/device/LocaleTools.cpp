/*
 * Passes on the language and country of the current platform, asking it anew at each call, and
 * turns a language code into its English name through a fixed table.
 */
#include "framework/server/device/LocaleTools.h"

#include <string_view>
#include <utility>

#include "engine/data/AsciiCase.h"
#include "framework/server/device/DevicePlatform.h"

namespace Tarnwick::Core {

std::string LocaleTools::GetDeviceLanguage() { return DevicePlatform::Current().DeviceLanguage(); }

std::string LocaleTools::GetDeviceCountry() { return DevicePlatform::Current().DeviceCountry(); }

std::string LocaleTools::GetSystemLanguageName() {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
        {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
        {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    const std::string language = GetDeviceLanguage();
    // Only a whole code matches, whatever its ASCII case: "PT" gives "Portuguese", while "pt-BR"
    // matches no row and comes back unchanged.
    for (const auto& [code, name] : kNames)
        if (Engine::EqualsIgnoringCase(code, language)) return std::string(name);
    // An empty code would leave a request without a language name, so it becomes "Unknown".
    return language.empty() ? "Unknown" : language;
}

}  // namespace Tarnwick::Core

#pragma once
#include <string>
#include <string_view>

#include "framework/core/formatting/ITimeLocalization.h"

namespace Kelvo {

/// The translation of a text key that takes no arguments.
inline std::string Translate(const Tarnwick::Core::ITimeLocalization& localization, std::string_view key) {
    return localization.LocalizeFormat(key, {});
}

}  // namespace Kelvo

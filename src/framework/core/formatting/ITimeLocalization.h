#pragma once
#include <span>
#include <string>
#include <string_view>

#include "framework/core/formatting/CompositeFormat.h"

namespace Tarnwick::Core {

/// What the duration and hour texts need of the localization module: a translation filled with arguments,
/// and the name of the current language ("en"). The localization module implements it and is bound under it.
class ITimeLocalization {
public:
    virtual ~ITimeLocalization() = default;
    virtual std::string LocalizeFormat(std::string_view id, std::span<const FormatArg> args) const = 0;
    virtual std::string currentLanguageName() const = 0;
};

}  // namespace Tarnwick::Core

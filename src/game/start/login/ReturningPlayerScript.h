#pragma once
#include <string_view>

namespace Kelvo {

/// The driver's way from a new device to a returning player's account: the consent, the terms, the first
/// tutorial's first lesson, and the veteran's account in place of the new one. A script goes on from there.
inline constexpr std::string_view kReturningPlayerScript = R"(wait "Your privacy"
tap "Consent"
wait "ACCEPT"
tap "ACCEPT"
wait "Drag and hold your thumb to aim at the walkers." 30s
player veteran
)";

}  // namespace Kelvo

#pragma once
#include <string>

namespace Kelvo {

class PlayerDetailData;

/// What the name dialog says of a candidate name: the text id of its verdict and whether it may be sent.
struct NameVerdict {
    enum class Look { Good, Bad, Same };

    std::string issueId;
    /// The value the verdict's text is filled with, when it takes one.
    std::string issueValue;
    Look look = Look::Bad;
    bool valid = false;

    /// Judged by the profile's rules; a name the server refused as taken, and a change just made, come first.
    static NameVerdict Judge(const PlayerDetailData& profile, const std::string& candidate, bool taken, bool changed);
};

/// The name as the field keeps it while typing (no blank at the start) and as it is sent (none at the end either).
std::string TrimNameStart(const std::string& text);
std::string TrimNameEnd(const std::string& text);

}  // namespace Kelvo

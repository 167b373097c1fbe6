#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/server/actions/ServerAction.h"

namespace Kelvo {

/// Reads the form of a request or command as the objectives and tasks that count it do.
class PostedValues {
public:
    explicit PostedValues(const Tarnwick::Core::FormData& form) : m_Form(form) {}

    /// "True" and "False"; a missing value throws, since every request that is counted writes it.
    bool Flag(std::string_view key) const;
    /// A decimal integer; a missing or malformed value throws.
    int32_t Int(std::string_view key) const;
    /// A decimal integer, or 0 when the value is missing or no number.
    int32_t IntOrZero(std::string_view key) const;

    /// The won campaign missions of one difficulty that a mission's end names: one for a win, none otherwise.
    int32_t CampaignWinsOfEnd(bool hard) const;
    /// The won campaign missions of one difficulty that a quick win names: its number of wins, none below one.
    int32_t CampaignWinsOfQuickWin(bool hard) const;

    /// Runs a handler and logs what it throws: the event hub ends a delivery at a throwing handler, so one
    /// counter's fault must not keep the event from the other counters.
    static void Guarded(std::string_view where, const std::function<void()>& handler);

private:
    const std::string& Text(std::string_view key) const;

    const Tarnwick::Core::FormData& m_Form;
};

}  // namespace Kelvo

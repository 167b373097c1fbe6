/*
 * Reads flags and numbers from a posted form by key, with Text as the strict lookup beneath Flag
 * and Int, while IntOrZero searches the form itself so that a missing key does not throw.
 */
#include "game/model/objectives/PostedValues.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/formatting/NumberTools.h"

namespace Kelvo {

const std::string& PostedValues::Text(std::string_view key) const {
    const auto found = m_Form.find(std::string(key));
    if (found == m_Form.end()) throw std::runtime_error("no posted value " + std::string(key));
    return found->second;
}

// Only the exact text "True" counts as set; "true" or "1" reads as false.
bool PostedValues::Flag(std::string_view key) const { return Text(key) == "True"; }

// The condition covers both tests: a won hard mission gives 1 when hard is asked for and 0
// otherwise. After a loss isHard is not read at all.
int32_t PostedValues::CampaignWinsOfEnd(bool hard) const { return Flag("isWin") && Flag("isHard") == hard ? 1 : 0; }

int32_t PostedValues::CampaignWinsOfQuickWin(bool hard) const {
    if (Flag("isHard") != hard) return 0;
    // A negative number of wins becomes 0.
    return std::max(Int("wins"), 0);
}

int32_t PostedValues::Int(std::string_view key) const { return Tarnwick::Core::NumberTools::ConvertToInt(Text(key)); }

int32_t PostedValues::IntOrZero(std::string_view key) const {
    const auto found = m_Form.find(std::string(key));
    if (found == m_Form.end() || !Tarnwick::Core::NumberTools::IsInt(found->second)) return 0;
    try {
        return Tarnwick::Core::NumberTools::ConvertToInt(found->second);
    } catch (const std::exception&) {
        return 0;
    }
}

void PostedValues::Guarded(std::string_view where, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, where);
    }
}

}  // namespace Kelvo

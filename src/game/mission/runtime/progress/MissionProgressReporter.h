#pragma once
#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// What the HUD reads as the running mission's progress. The kinds compute their values from what they watch
/// when asked; a reader tells them apart by their class and reads what that kind offers. Every kind offers its
/// progress, usually from 0 to 1. A reporter that follows a boss also carries the boss's name and how to beat it,
/// which the HUD shows over whichever widget shows the reporter.
class MissionProgressReporter : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionProgressReporter>& type) { type.Name("Kelvo::MissionProgressReporter"); }
    virtual float progress() const = 0;

    /// The boss's name and rule, as translation keys; both empty for a reporter that follows no boss.
    void SetTexts(std::string nameId, std::string ruleId) {
        m_NameId = std::move(nameId);
        m_RuleId = std::move(ruleId);
    }
    const std::string& nameId() const { return m_NameId; }
    const std::string& ruleId() const { return m_RuleId; }

protected:
    /// A divisor that is never below the smallest positive float, so an empty count or duration divides safely.
    static float SafeDivisor(float value) { return std::max(value, std::numeric_limits<float>::min()); }

private:
    std::string m_NameId, m_RuleId;
};

}  // namespace Kelvo

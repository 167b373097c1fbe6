#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "framework/server/services/ICrashReporter.h"

namespace Kelvo::Local {

/// The phone's crash reporter: it keeps the latest breadcrumbs, as the real service would for its next report,
/// and sends nothing.
class PhoneCrashReporter : public Engine::Object, public Tarnwick::Core::ICrashReporter {
public:
    static constexpr size_t kKeptBreadcrumbs = 100;

    void AddBreadcrumb(const std::string& line) override;
    void SetUserId(const std::string& userId) override { m_UserId = userId; }
    /// The player the next report would name; empty before the player data.
    const std::string& userId() const { return m_UserId; }
    /// The kept lines, oldest first.
    const std::deque<std::string>& breadcrumbs() const { return m_Breadcrumbs; }

private:
    std::deque<std::string> m_Breadcrumbs;
    std::string m_UserId;
};

}  // namespace Kelvo::Local

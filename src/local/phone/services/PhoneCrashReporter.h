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
    /// The kept lines, oldest first.
    const std::deque<std::string>& breadcrumbs() const { return m_Breadcrumbs; }

private:
    std::deque<std::string> m_Breadcrumbs;
};

}  // namespace Kelvo::Local

#pragma once
#include <string>

namespace Tarnwick::Core {

/// The phone's crash-reporting service. Breadcrumbs are short lines of what the game was doing; a report sent
/// after a crash carries the last of them.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void AddBreadcrumb(const std::string& line) = 0;
    /// The player a report names; a reporter that names nobody ignores it.
    virtual void SetUserId(const std::string&) {}
};

}  // namespace Tarnwick::Core

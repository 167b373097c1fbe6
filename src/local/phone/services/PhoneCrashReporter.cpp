/*
 * Keeps the newest 100 breadcrumb lines: adding the 101st drops the first.
 */
#include "local/phone/services/PhoneCrashReporter.h"

namespace Kelvo::Local {

void PhoneCrashReporter::AddBreadcrumb(const std::string& line) {
    m_Breadcrumbs.push_back(line);
    if (m_Breadcrumbs.size() > kKeptBreadcrumbs) m_Breadcrumbs.pop_front();
}

}  // namespace Kelvo::Local

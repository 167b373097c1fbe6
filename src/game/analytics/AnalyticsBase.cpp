#include "game/analytics/AnalyticsBase.h"

#include "game/analytics/AnalyticsManager.h"

namespace Kelvo {

void AnalyticsBase::ReportEvent() { manager.ReportCustomEvent(m_EventName, m_Parameters, useForSites()); }

}  // namespace Kelvo

/*
 * Holds the program's one set of counters, created on first use.
 */
#include "engine/ui/UiStats.h"

namespace Engine {

UiStats& UiStats::current() {
    static UiStats stats;
    return stats;
}

}  // namespace Engine

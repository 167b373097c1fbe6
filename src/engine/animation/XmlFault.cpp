/*
 * Finds a fault's line by counting the newlines before its offset, and logs it.
 */
#include "engine/animation/XmlFault.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

void XmlFault::Report(std::string_view tag, std::string_view where, std::string_view text, std::ptrdiff_t offset,
                      std::string_view message) {
    Log::Error("{} {}:{}: {}", tag, where, LineAt(text, offset), message);
}

int XmlFault::LineAt(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    size_t end = std::min(static_cast<size_t>(offset), text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace Engine

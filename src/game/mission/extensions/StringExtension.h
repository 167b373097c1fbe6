#pragma once
#include <string>
#include <string_view>

namespace Kelvo::Extensions {

/// Small text helpers.
class StringExtension {
public:
    /// `target` without its last `count` characters; `count` must not exceed its length.
    static std::string CutEnd(std::string_view target, size_t count) {
        return std::string(target.substr(0, target.size() - count));
    }
};

}  // namespace Kelvo::Extensions

#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tarnwick::Core {

/// One typed parameter of an event logged with the mobile analytics SDK.
struct SdkEventParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

/// How much the mobile analytics SDK writes to the device's log.
enum class SdkLogLevel : int32_t { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

}  // namespace Tarnwick::Core

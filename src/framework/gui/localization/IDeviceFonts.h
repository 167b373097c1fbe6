#pragma once
#include <string>
#include <vector>

namespace Tarnwick::Core {

/// The phone's own fonts, which the system font draws on for characters that no game font has.
class IDeviceFonts {
public:
    virtual ~IDeviceFonts() = default;
    /// Paths of every font file the device carries.
    virtual std::vector<std::string> FontFiles() const = 0;
};

}  // namespace Tarnwick::Core

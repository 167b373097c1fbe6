#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Tarnwick::Core {

/// The process's memory, in bytes.
struct MemoryFigures {
    int64_t totalReserved = 0;
    int64_t allocated = 0;
};

/// What the device counter shows; a figure the platform cannot tell stays empty or 0.
struct DeviceFigures {
    std::string processorType;
    int processorCount = 0;
    std::string graphicsDeviceName;
    /// 20, 30, 40, 41 or 50 name a shader model; other values have no name.
    int graphicsShaderLevel = 0;
    int graphicsMemorySize = 0;
    int64_t systemMemorySize = 0;
    int screenWidth = 0, screenHeight = 0, refreshRate = 0;
    int windowWidth = 0, windowHeight = 0;
    float dpi = 0;
};

/// Where the counters read their figures. The defaults read the operating system; the game sets the
/// graphics and screen figures once its window is open, and tests put in their own.
class CounterFigures {
public:
    static MemoryFigures Memory();
    static DeviceFigures Device();
    static void SetMemorySource(std::function<MemoryFigures()> source);
    static void SetDeviceSource(std::function<DeviceFigures()> source);
    static MemoryFigures ReadProcessMemory();
    static DeviceFigures ReadSystemDevice();
};

}  // namespace Tarnwick::Core

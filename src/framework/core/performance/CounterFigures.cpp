/*
 * Supplies memory and device figures from a replaceable source, or from the operating system when
 * none is set. The setters store a function, and Memory and Device call it afresh on each request,
 * without caching a result. The default readers parse the Linux process files and ask the platform
 * layer for the memory size.
 */
#include "framework/core/performance/CounterFigures.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/SmallFile.h"

namespace Tarnwick::Core {

namespace {

// A static inside the function is built at first use, so a source can be set during static
// initialisation elsewhere.
std::function<MemoryFigures()>& MemorySource() {
    static std::function<MemoryFigures()> source;
    return source;
}

std::function<DeviceFigures()>& DeviceSource() {
    static std::function<DeviceFigures()> source;
    return source;
}

// A "Name:   1234 kB" line of the process status, in bytes.
int64_t StatusKilobytes(std::string_view status, std::string_view name) {
    // A hit may lie inside another line or a longer name, so the search goes on until the name
    // starts a line and a colon follows it.
    for (size_t at = status.find(name); at != std::string_view::npos; at = status.find(name, at + 1)) {
        const bool startsLine = at == 0 || status[at - 1] == '\n';
        std::string_view rest = status.substr(at + name.size());
        if (!startsLine || rest.empty() || rest.front() != ':') continue;
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t", 1)));
        int64_t kilobytes = 0;
        // Parsing stops at the first character that is not a digit: "VmRSS:   2048 kB" yields
        // 2048, returned as 2097152 bytes. Without digits the value stays 0.
        std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
        return kilobytes * 1024;
    }
    return 0;
}

std::string ProcessorModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.rfind("model name", 0) == 0) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
        }
    return {};
}

}  // namespace

// An empty function counts as no source, so setting one brings back the system reader.
MemoryFigures CounterFigures::Memory() { return MemorySource() ? MemorySource()() : ReadProcessMemory(); }
DeviceFigures CounterFigures::Device() { return DeviceSource() ? DeviceSource()() : ReadSystemDevice(); }
void CounterFigures::SetMemorySource(std::function<MemoryFigures()> source) { MemorySource() = std::move(source); }
void CounterFigures::SetDeviceSource(std::function<DeviceFigures()> source) { DeviceSource() = std::move(source); }

MemoryFigures CounterFigures::ReadProcessMemory() {
    // Read onto the stack: the memory counter reads this at each of its updates, and a stream allocates.
    char buffer[8192];
    const std::string_view status = Engine::SmallFile::Read("/proc/self/status", buffer);
    // The order follows MemoryFigures: the virtual size is totalReserved and the resident size is
    // allocated. A missing line gives 0.
    return {StatusKilobytes(status, "VmSize"), StatusKilobytes(status, "VmRSS")};
}

DeviceFigures CounterFigures::ReadSystemDevice() {
    DeviceFigures figures;
    figures.processorType = ProcessorModel();
    // This counts hardware threads, not cores, and is 0 when the library cannot tell.
    figures.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    figures.systemMemorySize = Engine::Device::facts().memoryMegabytes;
    return figures;
}

}  // namespace Tarnwick::Core

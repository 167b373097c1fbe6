#include "framework/core/performance/CounterFigures.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/Device.h"

namespace Tarnwick::Core {

namespace {

std::function<MemoryFigures()>& MemorySource() {
    static std::function<MemoryFigures()> source;
    return source;
}

std::function<DeviceFigures()>& DeviceSource() {
    static std::function<DeviceFigures()> source;
    return source;
}

// A "Name:   1234 kB" line of the process status, in bytes.
int64_t StatusKilobytes(const std::string& status, const std::string& name) {
    const size_t at = status.find(name + ":");
    if (at == std::string::npos) return 0;
    std::istringstream line(status.substr(at + name.size() + 1));
    int64_t kilobytes = 0;
    line >> kilobytes;
    return kilobytes * 1024;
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

MemoryFigures CounterFigures::Memory() { return MemorySource() ? MemorySource()() : ReadProcessMemory(); }
DeviceFigures CounterFigures::Device() { return DeviceSource() ? DeviceSource()() : ReadSystemDevice(); }
void CounterFigures::SetMemorySource(std::function<MemoryFigures()> source) { MemorySource() = std::move(source); }
void CounterFigures::SetDeviceSource(std::function<DeviceFigures()> source) { DeviceSource() = std::move(source); }

MemoryFigures CounterFigures::ReadProcessMemory() {
    std::ifstream file("/proc/self/status");
    std::stringstream status;
    status << file.rdbuf();
    return {StatusKilobytes(status.str(), "VmSize"), StatusKilobytes(status.str(), "VmRSS")};
}

DeviceFigures CounterFigures::ReadSystemDevice() {
    DeviceFigures figures;
    figures.processorType = ProcessorModel();
    figures.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    figures.systemMemorySize = Engine::Device::facts().memoryMegabytes;
    return figures;
}

}  // namespace Tarnwick::Core

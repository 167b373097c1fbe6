/*
 * Declares a counter that keeps its last figures and its colour prefix apart from the text, so the
 * text can be rebuilt without reading the device again.
 */
#pragma once
#include "framework/core/performance/BaseCounter.h"
#include "framework/core/performance/CounterFigures.h"

namespace Tarnwick::Core {

/// Shows the device's processor, graphics device, memory and screen, read once each time it is activated.
class DeviceCounter : public BaseCounter {
public:
    static void Describe(Engine::Type<DeviceCounter>& type) {
        type.Name("Tarnwick::Core::DeviceCounter")
            .Base<BaseCounter>()
            .Field("m_Color", &DeviceCounter::m_Color)
            .Field("m_ShowCpuModel", &DeviceCounter::m_ShowCpuModel)
            .Field("m_ShowGpuModel", &DeviceCounter::m_ShowGpuModel)
            .Field("m_ShowRamSize", &DeviceCounter::m_ShowRamSize)
            .Field("m_ShowScreenData", &DeviceCounter::m_ShowScreenData);
    }

protected:
    void CacheCurrentColor() override { m_Prefix = ColorPrefix(m_Color); }
    void UpdateValue(bool force) override;
    void CreateText() override;

private:
    // A new colour shows once CacheCurrentColor has rebuilt the prefix and CreateText has run.
    Engine::Color m_Color = FromHex(0xACACAC);
    // The four switches are read in CreateText, so changing one leaves the present text alone
    // until the next rebuild.
    bool m_ShowCpuModel = true;
    bool m_ShowGpuModel = true;
    bool m_ShowRamSize = true;
    bool m_ShowScreenData = true;

    DeviceFigures m_Figures;
    std::string m_Prefix;
};

}  // namespace Tarnwick::Core

/*
 * Builds the device description as rich text from one snapshot of DeviceFigures. Activation caches
 * the colour prefix, then the base's InitialText calls UpdateValue, which reads the figures and
 * has CreateText format them. There is no measuring routine here, so the text stays as it is until
 * UpdateValue runs again.
 */
#include "framework/core/performance/DeviceCounter.h"

#include "framework/core/formatting/CompositeFormat.h"

namespace Tarnwick::Core {

KELVO_REGISTER(DeviceCounter);

namespace {

const char* ShaderModelName(int level) {
    switch (level) {
        case 20:
            return "2.0";
        case 30:
            return "3.0";
        case 40:
            return "4.0";
        case 41:
            return "4.1";
        case 50:
            return "5.0";
        // The null result makes CreateText choose the GPU line without a shader model.
        default:
            return nullptr;
    }
}

}  // namespace

void DeviceCounter::UpdateValue(bool /*force*/) {
    if (!m_CounterEnabled) return;
    m_Figures = CounterFigures::Device();
    CreateText();
    m_ShouldUpdate = true;
}

void DeviceCounter::CreateText() {
    const DeviceFigures& d = m_Figures;
    // The assignment discards the old text and opens the colour and bold tags that the last line
    // of this method closes.
    m_Text = m_Prefix;
    if (m_ShowCpuModel)
        m_Text += CompositeFormat::Format("CPU: {0} ({1} threads)", {d.processorType, d.processorCount}) + "\n";
    if (m_ShowGpuModel) {
        const char* model = ShaderModelName(d.graphicsShaderLevel);
        m_Text +=
            (model ? CompositeFormat::Format("GPU: {0} (SM: {1}, VRAM: {2} MB)",
                                             {d.graphicsDeviceName, model, d.graphicsMemorySize})
                   : CompositeFormat::Format("GPU: {0} (VRAM: {1} MB)", {d.graphicsDeviceName, d.graphicsMemorySize})) +
            "\n";
    }
    if (m_ShowRamSize) m_Text += CompositeFormat::Format("RAM: {0} MB", {d.systemMemorySize}) + "\n";
    if (m_ShowScreenData) {
        // A dpi of 0 means unknown and leaves the DPI part out, while other unknown screen figures
        // are printed as 0.
        m_Text += d.dpi > 0 ? CompositeFormat::Format(
                                  "Screen: {0}x{1}@{2}Hz(window size: {3}x{4}, DPI: {5})",
                                  {d.screenWidth, d.screenHeight, d.refreshRate, d.windowWidth, d.windowHeight, d.dpi})
                            : CompositeFormat::Format(
                                  "Screen: {0}x{1}@{2}Hz(window size: {3}x{4})",
                                  {d.screenWidth, d.screenHeight, d.refreshRate, d.windowWidth, d.windowHeight});
        m_Text += "\n";
    }
    m_Text += "</b></color>";
}

}  // namespace Tarnwick::Core

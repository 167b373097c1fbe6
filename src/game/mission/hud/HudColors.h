#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Kelvo {

/// The colours the HUD's widgets write from code: counters, glows and hit tints.
// TODO(menu): read these from the interface palette once it is shared; the values are the palette's.
struct HudColors {
    static Engine::Color white() { return {1, 1, 1, 1}; }
    static Engine::Color white176() { return {1, 1, 1, 176 / 255.0f}; }
    static Engine::Color transparent() { return {1, 1, 1, 0}; }
    static Engine::Color red() { return Hex(0xD0, 0x27, 0x32); }
    static Engine::Color green() { return Hex(0x73, 0xE2, 0x89); }
    static Engine::Color azureGlow() { return Hex(0x8D, 0xFF, 0xF8); }
    static Engine::Color graySliderHandler() { return Hex(0x80, 0x8A, 0xB2); }
    static Engine::Color winGlow() { return Hex(0x4E, 0xF5, 0xF3); }
    static Engine::Color loseGlow() { return Hex(0xDE, 0x58, 0x9E); }
    static const std::string& whiteString() {
        static const std::string value = "#FFFFFF";
        return value;
    }
    static const std::string& ammoGreenString() {
        static const std::string value = "#44FD89";
        return value;
    }
    static const std::string& ammoAzureString() {
        static const std::string value = "#8DFFF8";
        return value;
    }

private:
    static Engine::Color Hex(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
};

}  // namespace Kelvo

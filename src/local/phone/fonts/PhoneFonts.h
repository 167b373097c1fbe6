#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/gui/localization/IDeviceFonts.h"

namespace Kelvo::Local {

/// The phone's system fonts: the font packages installed beside the game, which hold Roboto and the Noto faces
/// a phone carries for the scripts its owners write.
class PhoneFonts : public Engine::Object, public Tarnwick::Core::IDeviceFonts {
public:
    std::vector<std::string> FontFiles() const override;
};

}  // namespace Kelvo::Local

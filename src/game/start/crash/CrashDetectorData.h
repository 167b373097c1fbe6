#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Where the game was last seen, kept on the device: in the background, or in the foreground.
class CrashDetectorData : public Engine::Object {
public:
    static void Describe(Engine::Type<CrashDetectorData>& type) {
        type.Name("Kelvo::CrashDetectorData").Field("appMinimized", &CrashDetectorData::appMinimized);
    }

    /// True when nothing is stored, so a first install never reports a crash.
    bool appMinimized = true;
};

}  // namespace Kelvo

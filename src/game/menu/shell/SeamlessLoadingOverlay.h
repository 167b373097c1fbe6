#pragma once
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

/// A plain cover that fades in over 0.2 s to hide a swap of scenes.
class SeamlessLoadingOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<SeamlessLoadingOverlay>& type) {
        type.Name("Kelvo::SeamlessLoadingOverlay").Base<Tarnwick::Core::GUIOverlay>();
    }

protected:
    void Initialize() override;
};

}  // namespace Kelvo

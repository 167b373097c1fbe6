#pragma once
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

/// Swallows every touch between the steps of a tutorial; its layout holds the surface that catches them.
class TutorialPreventClickOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<TutorialPreventClickOverlay>& type) {
        type.Name("Kelvo::TutorialPreventClickOverlay").Base<Tarnwick::Core::GUIOverlay>();
    }
    bool isIncludedInBackButtonSystem() const override { return false; }
};

}  // namespace Kelvo

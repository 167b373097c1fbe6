#pragma once
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

/// Tells every feature that the menu scene was entered or left, for the data that only matters in the menu.
class InMenuManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<InMenuManager>& type) {
        type.Name("Kelvo::InMenuManager").Base<Tarnwick::Core::GameManager>();
    }

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Kelvo

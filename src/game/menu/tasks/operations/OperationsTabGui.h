#pragma once
#include "framework/gui/tabs/GUITab.h"

namespace Kelvo {

/// The operations tab of the tasks screen.
/// TODO(operations): the operation packs and the hero-assembly operation; until then the tab says they come soon.
class OperationsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<OperationsTabGui>& type) {
        type.Name("Kelvo::OperationsTabGui").Base<Tarnwick::Core::GUIScreenTab>();
    }
};

}  // namespace Kelvo

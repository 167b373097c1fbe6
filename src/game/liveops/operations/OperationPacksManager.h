#pragma once
#include <string>
#include <vector>

#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

/// The player's operation packs: objective packs with rewards, and their claims.
// TODO(operations): the operation packs and their data; until then the player has none.
class OperationPacksManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<OperationPacksManager>& type) {
        type.Name("Kelvo::OperationPacksManager").Base<Tarnwick::Core::GameManager>();
    }

    /// A new list of the catalogue keys of every pack's pictures.
    std::vector<std::string> GetDependencies() const { return {}; }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/sales/Sale.h"

namespace Kelvo::Sales {

/// The sales the server runs now, one per bonus type at most.
// TODO(sales): read the player data's sales section and end each sale at its time; until then no sale runs.
class SalesManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<SalesManager>& type) {
        type.Name("Kelvo::Sales::SalesManager").Base<Tarnwick::Core::GameManager>();
    }
    /// The running sale of a bonus type, or none.
    virtual Engine::Ref<Sale> GetSale(SaleBonusType) const { return {}; }
};

}  // namespace Kelvo::Sales

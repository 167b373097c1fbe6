#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class IStoreData;
class VipManager;

/// The registry of the restockable currency stores and the one daily allowance of early restocks that they share,
/// sized by the player's VIP level. It keeps no count of its own: each question reads the stores' server counts.
class StoresManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<StoresManager>& type) {
        type.Name("Kelvo::StoresManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<VipManager> vipManager) { m_VipManager = std::move(vipManager); }

    /// Each store's manager adds its store once while it starts; the store stays its manager's, so the registry
    /// only observes it.
    void AddStore(const Engine::Ref<IStoreData>& store) { m_Stores.emplace_back(store); }
    /// The registered stores that still exist, in the order they were added.
    std::vector<Engine::Ref<IStoreData>> stores() const;

    /// Early restocks a day at the player's VIP level; negative for unlimited.
    int32_t maxStoreRestocksAmount() const;
    bool isUnlimited() const { return maxStoreRestocksAmount() < 0; }
    int32_t totalRestockCount() const;
    /// What is left of the allowance; -1 when unlimited or overdrawn.
    int32_t remainingRestocks() const;
    bool canRestockWithCurrency() const;
    /// "oo" when unlimited, else the remaining restocks with group separators.
    std::string storeRestocksRemainingString() const;

private:
    Engine::Ref<VipManager> m_VipManager;
    std::vector<Engine::Weak<IStoreData>> m_Stores;
};

}  // namespace Kelvo

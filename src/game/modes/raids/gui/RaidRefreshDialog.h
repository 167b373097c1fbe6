#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/modes/zones/gui/ModeResetDialog.h"

namespace Engine {
class Text;
}

namespace Kelvo {

class RaidManager;

/// Buys a new set of raids for hard currency: the price under a running refresh sale with its badge, the refreshes
/// left at the VIP level and the level that allows more, and the time until the raids renew by themselves at
/// midnight.
class RaidRefreshDialog : public ModeResetDialog {
public:
    static void Describe(Engine::Type<RaidRefreshDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager) {
        m_RaidManager = std::move(raidManager.value);
    }

    int32_t price() const { return purchasePrice(); }

private:
    void Initialize() override;
    void Update() override;
    void UpdateTime(bool forced);
    int32_t ListPrice() const override;
    int32_t ResetsLeft() const override;
    bool MayBuy() const override;
    const Engine::TypeInfo& VipBonusType() const override;
    int32_t VipBonusKind() const override;
    void Purchase(int32_t price, const std::optional<std::string>& saleId) override;
    int32_t SalePrice(int32_t listPrice, float modifier) const override;

    Engine::Ref<Engine::Text> m_TimeText;

    Engine::Ref<RaidManager> m_RaidManager;
    int32_t m_ShownUnits = -1;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Ref.h"
#include "game/modes/zones/gui/ModeResetDialog.h"

namespace Kelvo {

class DarkZoneManager;

/// Renews the dark zone for gold: a new ladder of stages and every hero's stamina full. The player's first zone,
/// once won, is renewed for nothing.
class DarkZoneResetDialog : public ModeResetDialog {
public:
    static void Describe(Engine::Type<DarkZoneResetDialog>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager) { m_DarkZoneManager = std::move(darkZoneManager); }

private:
    void Initialize() override;
    int32_t ListPrice() const override;
    int32_t ResetsLeft() const override;
    bool MayBuy() const override;
    const Engine::TypeInfo& VipBonusType() const override;
    int32_t VipBonusKind() const override;
    void Purchase(int32_t price, const std::optional<std::string>& saleId) override;
    bool IsFree() const override { return m_IsFirst; }

    Engine::Ref<Engine::GameObject> m_FreePart;
    Engine::Ref<Engine::GameObject> m_PricePart;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    bool m_IsFirst = false;
};

}  // namespace Kelvo

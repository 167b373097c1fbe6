#pragma once
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/zones/gui/ModeResetDialog.h"

namespace Kelvo {

class DailyOpsManager;
class DialogCache;

/// Gives one daily-ops category its three wins of the day back for gold. The opener puts the category in
/// `DialogCache::attemptedDailyOpCategory`.
class DailyOpsResetDialog : public ModeResetDialog {
public:
    static void Describe(Engine::Type<DailyOpsResetDialog>& type);
    void Construct(Engine::Ref<DailyOpsManager> dailyOpsManager, Engine::Ref<DialogCache> dialogCache);

private:
    void Initialize() override;
    void UpdateRemainingBuys();
    int32_t ListPrice() const override;
    int32_t ResetsLeft() const override;
    bool MayBuy() const override;
    const Engine::TypeInfo& VipBonusType() const override;
    int32_t VipBonusKind() const override;
    void Purchase(int32_t price, const std::optional<std::string>& saleId) override;

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_DescriptionText;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<DialogCache> m_DialogCache;
    ElementType m_CurrentType = ElementType::None;
};

}  // namespace Kelvo

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/offers/OfferTriggerInfo.h"
#include "game/liveops/offers/builders/IOfferBuilder.h"
#include "game/liveops/offers/triggers/IOfferTrigger.h"

namespace Kelvo {

/// An offer waiting for one of its triggers: the builder with its trigger descriptions and their live triggers. The
/// first trigger that fires makes it available, once; without triggers it is available at once.
class StoreOfferTemplate : public Engine::Object {
public:
    using Available = std::function<void(Engine::Ref<StoreOfferTemplate>)>;

    StoreOfferTemplate(Engine::Ref<IOfferBuilder> builder, std::vector<OfferTriggerInfo> triggers)
        : m_OfferBuilder(std::move(builder)), m_Triggers(std::move(triggers)) {}
    ~StoreOfferTemplate() override { DisposeTriggers(); }

    /// Watches the live triggers; `available` is told once, when the first fires, which may be at once.
    void Arm(std::vector<Engine::Ref<IOfferTrigger>> liveTriggers, Available available);
    /// Ends every trigger's watching.
    void DisposeTriggers();

    const Engine::Ref<IOfferBuilder>& builder() const { return m_OfferBuilder; }
    const std::string& id() const { return m_OfferBuilder->id(); }
    const std::string& group() const { return m_OfferBuilder->group(); }
    const std::string& bigImage() const { return m_OfferBuilder->bigImage(); }
    bool isAvailable() const { return m_LiveTriggers.empty() || m_Fired; }
    bool didExpire() const { return !m_OfferBuilder->canGenerateNow(); }
    const std::vector<OfferTriggerInfo>& triggers() const { return m_Triggers; }
    std::string ToString() const { return m_OfferBuilder->ToString(); }
    /// The windows of the first trigger that names one, whichever fired; empty for none.
    const std::string& showAfterGuiWindow() const { return m_ShowAfter; }
    const std::string& showBeforeGuiWindow() const { return m_ShowBefore; }

private:
    void OnTriggered();
    void TakeWindows();

    Engine::Ref<IOfferBuilder> m_OfferBuilder;
    std::vector<OfferTriggerInfo> m_Triggers;
    std::vector<Engine::Ref<IOfferTrigger>> m_LiveTriggers;
    Available m_Available;
    bool m_Fired = false;
    std::string m_ShowAfter;
    std::string m_ShowBefore;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class RateUsDialog;
class StoreRatingManager;

/// Opens the rate-us dialog when the store rating prompt asks for it, once no other dialog is moving.
class RateUsGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<RateUsGuiManager>& type) {
        type.Name("Kelvo::RateUsGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<StoreRatingManager> storeRatingManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<RateUsDialog> rateUsDialog);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

private:
    void OnShowRateUs() { ShowWhenIdle().Forget(); }
    Engine::Task<> ShowWhenIdle();

    Engine::Ref<StoreRatingManager> m_StoreRatingManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<RateUsDialog> m_RateUsDialog;
};

}  // namespace Kelvo

#pragma once
#include <vector>

#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Kelvo {

class ElementGauge;
class HeroAssemblyDialog;
class HeroAssemblyOperationManager;
class HeroAssemblyWidgetHeroGui;

/// The hero-assembly operation's card: the hero of each element gauge, their pictures fetched once the card
/// shows, and the time left of an operation that ends; a press opens the operation's dialog.
class HeroAssemblyFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    static void Describe(Engine::Type<HeroAssemblyFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyOperationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Show() override;
    void Initialize(Engine::Ref<FeatureData> data) override;
    void BeforeReturnToPool() override;

    /// View i shows gauge i; the views beyond the gauges hide.
    static void ShowGauges(const std::vector<Engine::Ref<HeroAssemblyWidgetHeroGui>>& views,
                           const std::vector<Engine::Ref<ElementGauge>>& gauges);

protected:
    void OnButtonClicked() override;

private:
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void WriteEndTime(bool forced);
    void ReleaseHeroes();

    Engine::Ref<Engine::GameObject> m_EndTimePart;
    Engine::Ref<Engine::Text> m_EndTime;
    std::vector<Engine::Ref<HeroAssemblyWidgetHeroGui>> m_HeroGuis;
    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroAssemblyDialog>> m_HeroAssemblyDialog;
    bool m_HasTime = false;
    int64_t m_ShownTime = -1;
};

}  // namespace Kelvo

#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/zones/gui/ZoneCoverFade.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpsManager;
class FindCurrencyDialog;
class Wallet;

/// The cover of a category closed today on the missions screen: when it opens next, and its opening until midnight
/// for gold at the price of the category's furthest won rung. Buying takes the cover away.
class DailyOpsCategoryLockedGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyOpsCategoryLockedGui>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void Initialize(ElementType category);
    /// Fades the cover in or out; nothing when it already stands so.
    void Animate(bool show) { m_Fade.Animate(m_CanvasGroup, show); }
    void FinishTween() { m_Fade.Finish(); }
    int32_t unlockPrice() const { return m_UnlockPrice; }

private:
    void OnDestroy() override;
    void ShowPrice();
    void OnActivateClick();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    ZoneCoverFade m_Fade;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::Text> m_Price;
    Engine::Ref<Engine::Button> m_ActivateButton;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    ElementType m_Category = ElementType::None;
    int32_t m_UnlockPrice = 0;
    bool m_Connected = false;
};

}  // namespace Kelvo

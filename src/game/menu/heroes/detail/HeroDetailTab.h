#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/tabs/GUITab.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Kelvo {

class CardInventory;
class DialogCache;
class Hero;
class HeroManager;
class Wallet;

/// What the evolve and ascend tabs of the hero detail dialog share: the card progress with its bobbing arrow, the
/// refresh once the dialogs have settled (one for a burst of card changes), and the way to more soft currency.
class HeroDetailTab : public Tarnwick::Core::GUIDialogTab {
public:
    static void Describe(Engine::Type<HeroDetailTab>& type);
    void Construct(Engine::Ref<CardInventory> cardInventory, Engine::Ref<HeroManager> heroManager,
                   Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<FindCurrencyDialog>> findCurrencyDialog);

    /// Marks a refresh and runs it once the dialogs have settled.
    void RequestRefresh() { DeferredRefresh().Forget(); }

protected:
    void OnDisable() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    /// The text "current / maximum", the bar and, with the arrow, its look; the arrow bobs once the cards suffice.
    void SetCardProgress(int current, int maximum, bool withArrow);
    void AnimateArrow(bool animate);
    /// False, after leading the player to more soft currency, when the wallet holds less than the price.
    bool HasSoftOrShowWhere(int price);
    std::string Localize(const char* id) const;

    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_UpgradeArrow;

    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<FindCurrencyDialog> m_FindCurrencyDialog;
    Engine::Ref<Hero> m_Hero;

private:
    Engine::Task<> DeferredRefresh();
    void OnInventoryChanged();
    void OnHeroSelected();

    Engine::Tween m_ArrowTween;
    bool m_InitializeInQueue = false;
};

}  // namespace Kelvo

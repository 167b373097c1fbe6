/*
 * Declares the fusion panel and the batch-size button it uses twice. A button knows only its own
 * amount and reports it through a callback; the chamber holds the chosen amount, hands it back to
 * both buttons for their highlight and derives the source catalyst and price from it. Both keep
 * their running tweens in a list so that they can be killed on a new animation or when disabled.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/references/GUIReference.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CatalystCard;
class CatalystLabManager;
class GameReward;
class RewardDialog;
class RewardManagerGui;

/// One of the chamber's two batch sizes: selected, it glows and cannot be pressed again.
class FusionCreateButtonGui : public Engine::Component {
public:
    using SelectAmount = std::function<void(int)>;
    static void Describe(Engine::Type<FusionCreateButtonGui>& type);

    // Called once, before the first Initialize, to set the callback and hook the click.
    void FirstInitialize(SelectAmount callback);
    void Initialize(int amount);
    // Both buttons receive the same selected amount, and each decides by comparison whether it is
    // the one.
    void SetHighlight(int selectedAmount, bool animate);
    int amount() const { return m_AmountNumber; }
    bool selected() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void StopTweens();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Text> m_Text;
    // Zero until Initialize; it is both the number shown and the one passed to the callback.
    int m_AmountNumber = 0;
    SelectAmount m_SelectAmount;
    std::vector<Engine::Tween> m_TweenList;
};

/// The lab's chamber: the catalyst to create, the two batch sizes, and the fuse with its price in catalysts of
/// the tier below. Fusing spends at once and hands the created catalysts to the reward dialog.
class FusionChamberGui : public Engine::Component {
public:
    static void Describe(Engine::Type<FusionChamberGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<CatalystLabManager> catalystLabManager, Engine::Ref<RewardManagerGui> rewardManager,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    // The length of the fade in seconds, the alpha at which the glow stops, and the gap between
    // the price and its icon.
    static constexpr float kShowSeconds = 0.25f, kGlowAlpha = 0.75f, kPriceSpace = 15;

    void FirstInitialize();
    void Initialize(Engine::Ref<CatalystCard> selected);
    // For a pick while the panel is open; Initialize is the one that also accepts null.
    void SelectCatalyst(Engine::Ref<CatalystCard> selected);
    void OnAmountSelected(int amount);
    void OnFusePressed();

    const Engine::Ref<Engine::RectTransform>& fuseButtonRectTransform() const { return m_FuseButtonRectTransform; }
    const Engine::Ref<CatalystCard>& selectedCatalyst() const { return m_SelectedCatalyst; }
    const Engine::Ref<CatalystCard>& sourceCatalyst() const { return m_SourceCatalyst; }
    int selectedAmount() const { return m_SelectedAmount; }
    // Worked out by the last fill for the whole batch, not for one created catalyst.
    int price() const { return m_Price; }
    // Says whether a fuse would go through now, with the stock compared to the last price worked
    // out.
    bool canFuse() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fill();
    // Refreshes source, price and fuse button only, and needs a selected catalyst.
    void FillFusePart();
    void ShowUp();
    void StopTweens();
    // Takes the reward by value, so that the coroutine owns a reference while it waits for the
    // dialog.
    Engine::Task<> ShowRewards(Engine::Ref<GameReward> reward);

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::CanvasGroup> m_ChamberCanvasGroup;
    /// Shown in the chamber's place until a catalyst is picked.
    Engine::Ref<Engine::GameObject> m_EmptyPart;
    Engine::Ref<Engine::Text> m_CatalystName;
    Engine::Ref<Engine::Image> m_CatalystIcon;
    Engine::Ref<Engine::Text> m_CatalystNumber;
    // Its interactable flag also tells whether the chamber is up; ShowUp sets it when the fade
    // ends.
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    // Shows the lab manager's left amount, and the next button the right one.
    Engine::Ref<FusionCreateButtonGui> m_OneCreateButton;
    Engine::Ref<FusionCreateButtonGui> m_MultipleCreateButton;
    Engine::Ref<Engine::Button> m_FuseButton;
    Engine::Ref<Engine::RectTransform> m_FuseButtonRectTransform;
    Engine::Ref<Engine::RectTransform> m_FuseCatalystRectTransform;
    Engine::Ref<Engine::Image> m_FuseCatalystIcon;
    Engine::Ref<Engine::Text> m_FuseCatalystNumber;
    Engine::Ref<Engine::Text> m_FusePrice;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<CatalystLabManager> m_CatalystLabManager;
    Engine::Ref<RewardManagerGui> m_RewardManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    // Empty without a menu; the dialog behind it is awaited only when there is a reward to show.
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;

    Engine::Ref<CatalystCard> m_SelectedCatalyst;
    // What the fuse spends, looked up again at each FillFusePart; null when the manager finds none
    // for the selected catalyst.
    Engine::Ref<CatalystCard> m_SourceCatalyst;
    // Replaced by the manager's left amount in FirstInitialize, then by each press of a batch
    // button.
    int m_SelectedAmount = 1;
    int m_Price = 0;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
class LocalizationModule;
class PurchaseFailedEvent;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class GameReward;
class IInApplicationPurchaseAction;
class OffersGuiManager;
class PurchaseFailedDialog;
class PurchaseSuccessfulDialog;

/// Ends every purchase in one of two dialogs: the thank-you dialog with what the server granted, or the failure
/// dialog when the store refused the payment (a player's own cancel shows nothing). It puts each purchase's rewards
/// into the player's state exactly once, however the thank-you dialog ends.
class PurchaseGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PurchaseGuiManager>& type) {
        type.Name("Kelvo::PurchaseGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    void OnInApplicationPurchaseAction(const Engine::Ref<IInApplicationPurchaseAction>& action);
    void OnPurchaseFailed(const Engine::Ref<Tarnwick::Core::PurchaseFailedEvent>& event);
    /// Claims what is still pending of the last purchase, then holds the new rewards.
    void SetRewards(std::optional<std::vector<Engine::Ref<GameReward>>> rewardsToClaim, bool rewardsAlreadyClaimed);
    /// Puts the held rewards into the player's state, once; a reward its feature granted already is only shown.
    void ClaimRewardsLocally();
    /// Shows a result dialog in place of the purchase dialogs that are open.
    void ShowDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog);
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> GetShownRelevantDialogs() const;

    const std::vector<Engine::Ref<GameReward>>& rewards() const;
    const std::string& titleLocId() const { return m_TitleLocId; }
    const std::string& descriptionLocId() const { return m_DescriptionLocId; }
    bool showCloseButtonInstantly() const { return m_ShowCloseButtonInstantly; }
    const Engine::Ref<IInApplicationPurchaseAction>& purchaseAction() const { return m_PurchaseAction; }
    bool claimedRewards() const { return m_ClaimedRewards; }

private:
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<Tarnwick::Core::GUIReference<PurchaseSuccessfulDialog>> m_SuccessfulDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<PurchaseFailedDialog>> m_FailedDialog;
    Engine::DisposableBag m_Subscriptions;

    std::optional<std::vector<Engine::Ref<GameReward>>> m_Rewards;
    std::string m_TitleLocId;
    std::string m_DescriptionLocId;
    bool m_ShowCloseButtonInstantly = false;
    Engine::Ref<IInApplicationPurchaseAction> m_PurchaseAction;
    bool m_ClaimedRewards = true;
};

}  // namespace Kelvo

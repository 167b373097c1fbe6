#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tabs/GUITab.h"
#include "game/menu/shop/crates/CrateRecord.h"
#include "game/model/wallet/CurrencyType.h"

namespace Engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
class GUIPooledGrid;
class ServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateData;
class CrateInfoDialog;
class CrateOpenDialog;
class CratesManager;
class DialogCache;
class FindCurrencyDialog;
class GuiTutorialOpenCrate;
class Wallet;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// The shop's crates tab: one record per crate the player can open, in the crate types' order, in a pooled column.
/// A record opens the crate's info dialog; its buttons buy crates or open the free one, and show the crate open
/// dialog.
class CratesTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<CratesTabGui>& type);
    void Construct(Engine::Ref<CratesManager> cratesManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<GuiTutorialOpenCrate>> openCrateTutorial = {});

    /// Stops the list scrolling for as long as the tab lives.
    void TutorialDisableScroll();
    /// The free-open button of the first record; none without one.
    Engine::Ref<Engine::RectTransform> tutorialFreeOpenButton() const;

    /// While the open-crate lesson runs the hero crate is not listed.
    bool isTutorial = false;

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void Update() override;

private:
    /// A record for a place of the column, rented from the pool; none outside the list.
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    CrateRecord::Actions RecordActions();
    /// Gives the records on screen their crates and the current sale again, without rebuilding the column.
    void UpdateRecords();
    /// Once the dialogs stand still: the records again when as many crates are listed, else the whole list.
    Engine::Task<> UpdateContentAsync();
    void OnCrateRequestFinished(const Engine::Ref<Tarnwick::Core::ServerAction>& action);
    void OnFreeCratesChanged();
    void OnTutorialUpdate();
    /// Prices paid in event tokens may switch back from their gold price once tokens arrive.
    void OnCurrencyChanged(CurrencyType currency, int32_t newAmount, int32_t change, TransactionTag tag);
    void ShowInfo(CrateData& crate);
    void OpenFree(CrateData& crate);
    void Buy(CrateData& crate, int32_t row, const Engine::Ref<Sales::Sale>& sale);

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_NoCrates;
    Engine::Ref<Engine::ScrollRect> m_Scroll;
    Engine::Ref<GuiTutorialOpenCrate> m_OpenCrateTutorial;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateOpenDialog>> m_CrateOpenDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    std::vector<Engine::Ref<CrateData>> m_Crates;
    /// The hero crate's sale the records show; an ended one is fetched again.
    Engine::Ref<Sales::Sale> m_HeroCrateSale;
};

}  // namespace Kelvo

/*
 * Declares a tab that keeps its own list of row data and lends rows to a pooled grid through
 * GetItem and FreeItem. The base class's virtual methods fill the list, hook up events and empty
 * it again, while the two event handlers keep it current in between.
 */
#pragma once
#include <vector>

#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class KelvoIAPManager;
class OfferTabRecordData;
class OffersGuiManager;
class TutorialManager;
namespace Offers {
class OffersManager;
}

/// The shop's tab of special deals: every running offer in one scrolling list, each opening its dialog.
class OffersTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<OffersTabGui>& type);
    void Construct(Engine::Ref<Offers::OffersManager> offersManager, Engine::Ref<OffersGuiManager> offersGuiManager,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager);

    // Counts the growth-fund and alien-gift entries as well as the offers.
    size_t recordCount() const { return m_Data.size(); }

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Hide() override;

private:
    std::vector<Engine::Ref<OfferTabRecordData>> CreateData() const;
    void InitializeOffers();
    void OnOffersChanged();
    // The flag is ignored; the rows are refreshed either way.
    void OnPricesUpdated(bool success);
    void UpdateRecords();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_EmptyText;

    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    // This manager and the two members after it may be empty.
    Engine::Ref<KelvoIAPManager> m_IapManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<TutorialManager> m_TutorialManager;
    // Position in this list is the row index in m_PooledGrid.
    std::vector<Engine::Ref<OfferTabRecordData>> m_Data;
};

}  // namespace Kelvo

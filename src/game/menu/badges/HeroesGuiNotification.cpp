/*
 * Sums the notification counts of the visible heroes and tells the badge manager when that sum may
 * have changed. No count is kept here, so both queries walk the heroes again at each call. A
 * change of the card inventory and the end of one particular tutorial both end in
 * OnInventoryChanged, the single place that reports an update. The inventory handler is removed by
 * hand in Dispose, while the bus subscription is handed to disposables().
 */
#include "game/menu/badges/HeroesGuiNotification.h"

#include "framework/core/events/EventAggregator.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/server/missions/MissionStartActions.h"

namespace Kelvo {

namespace {
/// The tutorial whose step stands in every hero's count.
constexpr const char* kCatalystLabTutorial = "catalystLab";
}  // namespace

HeroesGuiNotification::HeroesGuiNotification(Engine::Ref<HeroManager> heroManager,
                                             Engine::Ref<CardInventory> cardInventory,
                                             Engine::Weak<GuiNotificationManager> manager,
                                             Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator)
    : m_HeroManager(std::move(heroManager)),
      m_CardInventory(std::move(cardInventory)),
      m_Manager(std::move(manager)),
      m_EventAggregator(std::move(eventAggregator)) {}

// Stops at the first hero with a positive count, so it need not add up the whole list as
// GetNotifications does.
bool HeroesGuiNotification::HasNotifications() const {
    if (!m_HeroManager) return false;
    for (const auto& hero : m_HeroManager->visibleHeroes())
        if (hero->heroNotification() > 0) return true;
    return false;
}

// Adds up things to do, not heroes: three visible heroes with counts 2, 0 and 1 give 3.
int HeroesGuiNotification::GetNotifications() const {
    if (!m_HeroManager) return 0;
    int count = 0;
    for (const auto& hero : m_HeroManager->visibleHeroes()) count += hero->heroNotification();
    return count;
}

void HeroesGuiNotification::ConnectEvents() {
    if (m_CardInventory)
        m_CardInventory->data()->InventoryChanged.Add(this, &HeroesGuiNotification::OnInventoryChanged);
    if (m_EventAggregator)
        disposables().Add(
            m_EventAggregator->Subscribe<EndTutorialAction>(this, &HeroesGuiNotification::OnTutorialEnded));
}

void HeroesGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_CardInventory)
        m_CardInventory->data()->InventoryChanged.Remove(this, &HeroesGuiNotification::OnInventoryChanged);
}

void HeroesGuiNotification::OnInventoryChanged() {
    // The manager is held weakly and may be gone by now, in which case there is nobody to tell.
    // Lock keeps it alive for the length of the call.
    if (auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

void HeroesGuiNotification::OnTutorialEnded(const Engine::Ref<EndTutorialAction>& action) {
    // An action without a tutorial id, or with the id of another tutorial, leaves the badge as it
    // was.
    const auto field = action->postData.find("tutId");
    if (field == action->postData.end() || field->second != kCatalystLabTutorial) return;
    OnInventoryChanged();
}

}  // namespace Kelvo

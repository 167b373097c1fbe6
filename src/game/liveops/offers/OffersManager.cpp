/*
 * Builds the game's offers from the config table and the server's records, waits for their
 * triggers, and sells them for hard currency or through the store. LoadOffers is the centre:
 * player data and finished purchases lead to it, and it rebuilds templates, store offers and kinds
 * from m_PlayerOfferData. A template that fires becomes a store offer, GenerateOffersList wraps
 * store offers into kinds, and GetOffers hands out the active ones. Firing, expiry and purchase
 * are written to the local record at once, so that a rebuild before the server's next reply
 * already sees them.
 */
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/start/events/HeroUpgradeEvents.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/data/AsciiCase.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/offers/builders/ConfigOfferBuilder.h"
#include "game/liveops/offers/builders/CstOfferBuilder.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/store/OfferDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/store/OfferConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/data/PlayerDataEvents.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/offers/OfferCommands.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo::Offers {

KELVO_REGISTER(OffersManager);

using Engine::Log;

void OffersManager::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                              Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                              Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                              Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                              Engine::Optional<Engine::Ref<Wallet>> wallet,
                              Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                              Engine::Optional<Engine::Ref<OfferTriggerFactory>> triggerFactory,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                              Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                              Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                              Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                              Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight,
                              Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
                              Engine::Optional<Engine::Ref<VipManager>> vipManager,
                              Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                              Engine::Optional<Engine::Ref<EventCycleManager>> cycles) {
    m_ServerModule = std::move(serverModule);
    m_Configurations = std::move(configurations);
    m_IapManager = std::move(iapManager.value);
    m_PlayerManager = std::move(playerManager.value);
    m_Wallet = std::move(wallet.value);
    m_Analytics = std::move(analytics.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_Factory =
        Engine::New<OffersFactory>(std::move(campaignManager.value),
                                   HeroPackOffer::Sources{std::move(heroManager.value), std::move(powerFight.value)});
    // Asked when a kind needs the faction, not now, because the event cycles may not be loaded
    // yet. The weak reference keeps the factory from holding the cycle manager alive; without a
    // manager, data or cycle the answer is None.
    m_Factory->SetPrimaryFaction([cycles = Engine::Weak<EventCycleManager>(cycles.value)] {
        const auto manager = cycles.Lock();
        const auto& data = manager ? manager->data() : nullptr;
        return data && data->primaryCycle() ? data->primaryCycle()->faction() : Faction::None;
    });
    m_TriggerFactory = std::move(triggerFactory.value);
    // The hero trigger counts the hero packs bought and offered here.
    if (m_TriggerFactory) m_TriggerFactory->SetOffersManager(Engine::Weak<OffersManager>(this));
    m_GuiModule = std::move(guiModule.value);
    m_TutorialManager = std::move(tutorialManager.value);
    // These services go to the store offers this manager itself holds, so the reference back to it
    // is weak; a strong one would close a circle of ownership.
    m_OfferServices = {m_IapManager, std::move(vipManager.value), std::move(ads.value), m_RewardParsing,
                       Engine::Weak<OffersManager>(this)};
}

// The load and the firing both make their store offers here, so that each of them carries the
// services gathered in Construct.
Engine::Ref<StoreOffer> OffersManager::Generate(const IOfferBuilder& builder) {
    return builder.GenerateOffer()->Use(m_OfferServices);
}

Engine::Task<> OffersManager::InitAsync() {
    // Made before anything is registered or subscribed: ProcessPlayerData, the load and the
    // queries use it without a null check.
    m_PlayerOfferData = Engine::New<PlayerOffersData>();
    if (m_PlayerManager)
        m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    if (m_IapManager) {
        m_IapManager->RegisterProductManager(Engine::Ref<IIAPProductManager>(this));
        m_IapManager->PricesUpdated.Add(this, &OffersManager::FetchRestingStarterProducts);
    }
    auto& bus = eventAggregator();
    // The purchase count is read anew at each question and is 0 while there is no analytics data.
    m_Factory->SetFirstPurchaseSources({[analytics = Engine::Weak<KelvoAnalyticsManager>(m_Analytics)] {
                                            const auto manager = analytics.Lock();
                                            return manager && manager->data() ? manager->data()->purchasesCount() : 0;
                                        },
                                        Engine::Ref<Tarnwick::Core::EventAggregator>(&bus)});
    // LoadOffers reads only what ProcessPlayerData has stored, so the reply must have reached the
    // data objects before this event is handled.
    disposables().Add(bus.Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { LoadOffers(); }));
    disposables().Add(
        bus.Subscribe<PlayerDataChanged>(this, [this](const Engine::Ref<PlayerDataChanged>&) { LoadOffers(); }));
    disposables().Add(bus.Subscribe<MenuEntered>(this, [this](const Engine::Ref<MenuEntered>&) { m_IsInMenu = true; }));
    disposables().Add(bus.Subscribe<MenuLeft>(this, [this](const Engine::Ref<MenuLeft>&) { m_IsInMenu = false; }));
    disposables().Add(bus.Subscribe<HeroUnlockedEvent>(this, &OffersManager::OnHeroUnlocked));
    co_await GameManager::InitAsync();
}

void OffersManager::Dispose() {
    GameManager::Dispose();
    if (m_IapManager) m_IapManager->PricesUpdated.Remove(this, &OffersManager::FetchRestingStarterProducts);
    // Ends the announcements still waiting in ShowWhenInMenu, which tests this token after its
    // waits and then raises nothing.
    if (m_WaitingForMenuCancellation) m_WaitingForMenuCancellation->Cancel();
    if (m_NonTriggeredOfferCancellation) m_NonTriggeredOfferCancellation->Cancel();
    DisposeTemplates();
    m_StoreOffers.clear();
    // The list is emptied before the kinds are disposed, so that code reached from a kind's
    // Dispose finds no half-disposed offers in it.
    for (const auto& kind : std::exchange(m_Offers, {})) kind->Dispose();
    m_OfferBuilders.clear();
    // The data hub holds this manager among its data objects, so holding the hub would keep both alive.
    m_PlayerManager = {};
}

void OffersManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply) return;
    // Either part of a reply may be absent; what an earlier reply brought then stays in force.
    if (reply->offers) m_OffersData = *reply->offers;
    if (reply->playerData && reply->playerData->offersData) m_PlayerOfferData->Load(reply->playerData->offersData);
}

int64_t OffersManager::now() const {
    if (m_Clock) return m_Clock();
    // Without a server time the answer is 0. Otherwise fractions are cut downwards, so 1000.9
    // counts as 1000 and a window is never taken to have passed early.
    if (!m_PlayerManager || !m_PlayerManager->serverTime()) return 0;
    return static_cast<int64_t>(std::floor(m_PlayerManager->serverTime()->currentTimeStamp()));
}

PlayerOffersData::Window OffersManager::WindowOf(const IOfferBuilder& builder) const {
    // Filled by position, so the order must follow the fields of Window.
    return {builder.durationSeconds(), builder.delaySeconds(), builder.stockLimit(),
            builder.purchasableTillTimeStamp()};
}

void OffersManager::DisposeTemplates() {
    // Over a copy: a trigger's end may be told to the manager.
    for (const auto& waiting : std::vector(m_OfferTemplates)) waiting->DisposeTriggers();
    m_OfferTemplates.clear();
}

// Runs again whenever data arrives or a purchase ends, and its order matters. Old waits are
// cancelled before their templates go; builders exist before the product ids are gathered from
// them; store offers exist before the kinds and the resting starter products are derived from
// them.
void OffersManager::LoadOffers() {
    Log::Info("Offers Loading offers.");
    if (m_NonTriggeredOfferCancellation) m_NonTriggeredOfferCancellation->Cancel();
    DisposeTemplates();
    m_StoreOffers.clear();
    // A cancelled source stays cancelled, and the waits of this load would end at once on it. The
    // waits of the previous load hold the old token and stop.
    m_NonTriggeredOfferCancellation.emplace();
    LoadOfferTemplates(BuildTierSets());
    LoadManagedInAppIds();
    GenerateOffersList();
    // Does nothing while the store is not started; PricesUpdated calls the same method again
    // later.
    FetchRestingStarterProducts(m_IapManager && m_IapManager->isInitialized());
    Log::Info("Offers Offer loading complete.");
}

// Gathers the builders of one base id into a set, with the sets in order of first appearance.
// Table rows come first and server records after them, so rows "A" of tier 1 and 0 and a server
// record "A" give one set: tier 0, tier 1, then the record.
OffersManager::TierSets OffersManager::BuildTierSets() const {
    TierSets sets;
    const auto add = [&sets](const std::string& baseId, Engine::Ref<IOfferBuilder> builder) {
        // Compares the exact text, unlike the first step of the sort: "Pack" and "pack" become
        // neighbours there but two sets here.
        auto set = std::ranges::find(sets, baseId, &TierSets::value_type::first);
        if (set == sets.end()) set = sets.insert(sets.end(), {baseId, {}});
        set->second.push_back(std::move(builder));
    };
    // Builders ask for the time through this clock whenever they need it, so a builder kept for
    // long still judges by the current time. It holds a bare pointer to this manager and must not
    // be called once the manager is gone.
    const StoreOffer::Clock clock = [this] { return now(); };
    // A missing table counts as one without rows; the server's offers are loaded all the same.
    auto table = m_Configurations ? m_Configurations->GetConfig<OfferConfig>("OfferConfig") : nullptr;
    const auto rows = table ? table->rows : std::vector<Engine::Ref<OfferConfigRow>>{};
    // By base id regardless of case, then by its exact text, then tier; rows of equal keys keep their table order.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto lower = [](char x, char y) { return Engine::AsciiLower(x) < Engine::AsciiLower(y); };
    std::ranges::sort(order, [&rows, &lower](size_t a, size_t b) {
        const std::string &first = rows[a]->baseId(), &second = rows[b]->baseId();
        // Both directions are tested, since neither being less means equal apart from case. Ids
        // "b", "a" and "A" come out as "A", "a", "b": case is set aside first, then the exact text
        // decides.
        if (std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end(), lower)) return true;
        if (std::lexicographical_compare(second.begin(), second.end(), first.begin(), first.end(), lower)) return false;
        // The row index closes the comparison because std::ranges::sort does not keep equal
        // elements in order by itself.
        return std::tuple(first, rows[a]->tier(), a) < std::tuple(second, rows[b]->tier(), b);
    });
    for (const size_t index : order)
        add(rows[index]->baseId(), Engine::New<ConfigOfferBuilder>(rows[index], m_PlayerOfferData, clock));
    for (const auto& record : m_OffersData)
        if (record) add(record->baseId, Engine::New<CstOfferBuilder>(record, m_PlayerOfferData, clock));
    return sets;
}

void OffersManager::LoadOfferTemplates(const TierSets& sets) {
    m_OfferBuilders.clear();
    for (const auto& [baseId, builders] : sets) {
        if (builders.empty()) continue;
        // Kept before any set is skipped: the purchase counts, the product ids and the search for
        // a delivery's owner need the builders of sleeping and waiting offers too.
        m_OfferBuilders.insert(m_OfferBuilders.end(), builders.begin(), builders.end());
        // The set takes the greatest state among its tiers in the order of the enum, so changing
        // that order changes which state wins.
        auto state = PlayerOffersData::OfferState::Before;
        for (const auto& builder : builders)
            state = std::max(state, m_PlayerOfferData->GetState(builder->id(), now(), WindowOf(*builder)));
        // A sleeping starter pack stays listed, as the starter pack that is not for sale now.
        if (state == PlayerOffersData::OfferState::Sleep && !OffersFactory::IsStarterPack(builders.front()->type())) {
            Log::Info("Offers Subgroup {} is currently in sleep mode.", baseId);
            continue;
        }
        // The group of the first builder stands for the whole set, so the tiers of one base id are
        // expected to share a group.
        const int32_t reached = m_PlayerOfferData->GetGroupTier(builders.front()->group());
        // With tiers 0, 1 and 2, a player at tier 1 gets tier 1 and one at tier 5 gets tier 2. A
        // gap is not filled: with tiers 0 and 2 only, a player at tier 1 gets nothing from the
        // set.
        int32_t highest = 0;
        for (const auto& builder : builders) highest = std::max(highest, builder->tier());
        // A player past the set's last tier keeps getting the last tier.
        for (const auto& builder : builders)
            if (builder->tier() == reached || (builder->tier() == highest && highest < reached))
                CreateOfferTemplate(builder);
    }
}

void OffersManager::CreateOfferTemplate(const Engine::Ref<IOfferBuilder>& builder) {
    if (!builder->canGenerateNow()) {
        // The token ties the wait to the current load. The next load cancels it and tests builders
        // of its own, so an offer is not created twice.
        if (m_NonTriggeredOfferCancellation) CreateWhenOpen(builder, m_NonTriggeredOfferCancellation->Token()).Forget();
        return;
    }
    std::vector<OfferTriggerInfo> triggers;
    // An offer whose descriptions cannot be read at all is left out whole; a single trigger that
    // cannot be made, further down, costs only that trigger.
    try {
        triggers = builder->GetTriggerInfos();
    } catch (const std::exception& error) {
        Log::Error("Offers {}", error.what());
        return;
    }
    // Asked for this builder alone and at this moment: the load looked at the whole set, and a
    // call from CreateWhenOpen may come long after it.
    switch (m_PlayerOfferData->GetState(builder->id(), now(), WindowOf(*builder))) {
        case PlayerOffersData::OfferState::Before: {
            builder->canBeBought = false;
            auto waiting = Engine::New<StoreOfferTemplate>(builder, triggers);
            // Listed before it is armed, because OnOfferTriggered takes it off the list. Should
            // arming fire at once, adding it afterwards would leave a fired template among the
            // waiting ones.
            m_OfferTemplates.push_back(waiting);
            std::vector<Engine::Ref<IOfferTrigger>> live;
            // A description the factory cannot make a trigger of is dropped, alone.
            for (const auto& info : triggers) {
                try {
                    if (auto trigger = m_TriggerFactory ? m_TriggerFactory->CreateTrigger(info) : nullptr)
                        live.push_back(std::move(trigger));
                } catch (const std::exception& error) {
                    Log::Error("Offers {} trigger {}: {}", builder->id(), info.id, error.what());
                }
            }
            // Without a factory the offer waits, as for triggers nothing raises.
            if (!m_TriggerFactory && !triggers.empty()) break;
            // The list may be empty here, when the offer names no triggers or when none of them
            // could be made.
            waiting->Arm(std::move(live), [this](Engine::Ref<StoreOfferTemplate> fired) { OnOfferTriggered(fired); });
            break;
        }
        // The local record remembers the firing, so a rebuild brings a running offer back without
        // arming its triggers again.
        case PlayerOffersData::OfferState::Triggered:
            // Running already: nothing is told to the server.
            builder->canBeBought = true;
            m_StoreOffers.push_back(Generate(*builder)->WithTriggers(std::move(triggers)));
            break;
        case PlayerOffersData::OfferState::Sleep:
            // Only a starter pack is listed asleep, and not for sale.
            if (!OffersFactory::IsStarterPack(builder->type())) break;
            builder->canBeBought = false;
            m_StoreOffers.push_back(Generate(*builder)->WithTriggers(std::move(triggers)));
            break;
    }
}

// Tests the builder again every 8 seconds: one that opens 10 seconds after the load is found at
// 16. It waits before the first test because the caller has just made one. The builder is taken by
// value, since the coroutine outlives the caller's reference.
Engine::Task<> OffersManager::CreateWhenOpen(Engine::Ref<IOfferBuilder> builder, Engine::CancellationToken token) {
    constexpr double kRetrySeconds = 8;
    do {
        co_await Engine::Wait::UnscaledSeconds(kRetrySeconds, token);
        // A cancelled wait returns like a finished one, so the token has to be asked.
        if (token.IsCancellationRequested()) co_return;
    } while (!builder->canGenerateNow());
    CreateOfferTemplate(builder);
}

void OffersManager::OnOfferTriggered(Engine::Ref<StoreOfferTemplate> offerTemplate) {
    // Taken off the list ahead of the expiry test, so that an expired template leaves it as well.
    std::erase(m_OfferTemplates, offerTemplate);
    if (offerTemplate->didExpire()) return;
    Log::Info("Triggered offer: {}", offerTemplate->ToString());
    const auto& builder = offerTemplate->builder();
    std::vector<std::string> products;
    for (const auto& product : builder->GetIapSettings())
        if (!product.id.empty()) products.push_back(product.id);
    // A store that has not started yet fetches them at its start: the load lists them as bought now.
    if (m_IapManager && m_IapManager->isInitialized() && !products.empty())
        m_IapManager->FetchAdditionalInApp(products);
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<TriggerOfferCommand>(builder->id()));
    // Recorded here without waiting for the server: a load before the next reply then finds the
    // offer triggered and lists it, where it would otherwise arm the triggers once more.
    m_PlayerOfferData->RecordOfferTriggerTime(builder->id(), now());
    builder->canBeBought = true;
    auto offer = Generate(*builder)->WithTriggers(offerTemplate->triggers());
    m_StoreOffers.push_back(offer);
    Log::Info("Offers Offer {} triggered, set on client and send to server", builder->id());
    // Has to come before the list is rebuilt: it only removes store offers, and the one rebuild
    // below then drops their kinds and adds the new one.
    ExpireOtherHeroOffers(offer);
    GenerateOffersList();
    // One source serves all announcements and is cancelled only by Dispose. A reload of the offers
    // therefore does not silence an offer that has fired but is still waiting to be shown.
    if (!m_WaitingForMenuCancellation) m_WaitingForMenuCancellation.emplace();
    ShowWhenInMenu(offer, offerTemplate->showAfterGuiWindow(), offerTemplate->showBeforeGuiWindow(),
                   m_WaitingForMenuCancellation->Token())
        .Forget();
}

// The offer is already running and listed by now; only its announcement waits, first for the menu,
// then for the windows its template names.
Engine::Task<> OffersManager::ShowWhenInMenu(Engine::Ref<StoreOffer> offer, std::string showAfter,
                                             std::string showBefore, Engine::CancellationToken token) {
    // A cancelled wait ends as a fulfilled one; a disposed manager shows nothing.
    if (!m_IsInMenu) co_await Engine::Wait::Until([this] { return m_IsInMenu; }, token);
    if (token.IsCancellationRequested()) co_return;
    if (!showAfter.empty() || !showBefore.empty()) co_await WaitForWindows(showAfter, showBefore, token);
    if (token.IsCancellationRequested()) co_return;
    Log::Info("Offers Offer {} gui update triggered", offer->id());
    // OfferStartUpShowManager hears this and records the offer, so an offer enters that record
    // only once it is announced.
    OfferTriggered.Raise(offer);
}

Engine::Task<> OffersManager::WaitForWindows(std::string showAfter, std::string showBefore,
                                             Engine::CancellationToken token) {
    // Without a GUI there are no windows to wait for, and the offer is announced right away.
    if (!m_GuiModule) co_return;
    if (m_TutorialManager && m_TutorialManager->isSpecialMissionFlow()) {
        Log::Info("Offers Offer is waiting for tutorial special flow finish");
        // A cancelled token ends this wait and the last one early. It is not tested here because
        // ShowWhenInMenu does so as soon as this method returns.
        co_await Engine::Wait::Until([this] { return !m_TutorialManager->isSpecialMissionFlow(); }, token);
    }
    co_await Engine::Wait::NextFrame();
    // The window after which it shows must be seen first, then gone; the screen before which it shows ends the wait
    // at once.
    bool afterSeen = false;
    // Capturing by reference holds because the parameters and afterSeen live in the coroutine's
    // frame while it is suspended.
    co_await Engine::Wait::Until(
        [&] {
            if (!showBefore.empty() && IsScreenShown(showBefore)) return true;
            // With only a screen to show before, nothing but that screen or a cancellation ends
            // the wait.
            if (showAfter.empty()) return false;
            // Hidden, shown, shown, hidden ends the wait at the fourth look. At the first look the
            // window was hidden too, but had not been seen yet.
            const bool shown = IsWindowShown(showAfter);
            if (shown) afterSeen = true;
            return afterSeen && !shown;
        },
        token);
}

bool OffersManager::IsOfWindowType(const Engine::Object& shown, const std::string& window) {
    // A window derived from the named one counts as it: the abyssal zone ends on a kind of the dark zone's end
    // screen.
    const Engine::TypeInfo* type = Engine::Types::Find(window);
    // A name the type registry does not know can only be compared as text, so derived windows
    // count only for registered types.
    return type ? shown.GetType().IsA(*type) : shown.GetType().fullName == window;
}

bool OffersManager::IsScreenShown(const std::string& window) const {
    // The GUI module is not tested here: WaitForWindows, which returns early without one, is what
    // leads to these two checks.
    const auto screen = m_GuiModule->currentScreen();
    return screen && IsOfWindowType(*screen, window);
}

bool OffersManager::IsWindowShown(const std::string& window) const {
    if (IsScreenShown(window)) return true;
    // The dialogs are held weakly, so one that is already gone simply does not count as shown.
    return std::ranges::any_of(m_GuiModule->visibleDialogs, [&window](const auto& weak) {
        const auto dialog = weak.Lock();
        return dialog && IsOfWindowType(*dialog, window);
    });
}

void OffersManager::LoadManagedInAppIds() {
    // Those fetched when the store starts come first.
    std::vector<Tarnwick::Core::IAPModuleSettingsID> all, later;
    // Goes through all builders, also those asleep or still waiting, because their offers may come
    // up for sale later in the run.
    for (const auto& builder : m_OfferBuilders)
        for (auto& product : builder->GetIapSettings())
            (product.fetchOnInit ? all : later).push_back(std::move(product));
    // The order decides between duplicates, as the loop below keeps the first entry of an id. A
    // product listed by one offer for later and by another for the start is kept as one for the
    // start.
    all.insert(all.end(), later.begin(), later.end());
    m_ManagedProductIds.clear();
    for (auto& product : all)
        if (!product.id.empty() &&
            std::ranges::find(m_ManagedProductIds, product.id, &Tarnwick::Core::IAPModuleSettingsID::id) ==
                m_ManagedProductIds.end())
            m_ManagedProductIds.push_back(std::move(product));
    // Set also when no offer has a product, so that an empty list counts as ready rather than as
    // pending.
    m_AreProductIdsReady = true;
}

// Starter packs are listed even while asleep, so their prices are wanted though nothing has fired.
// It is called after each load and on each price update, and returns until the store has started.
void OffersManager::FetchRestingStarterProducts(bool storeReady) {
    if (!storeReady || !m_IapManager || !m_IapManager->isInitialized()) return;
    std::vector<std::string> missing;
    for (const auto& offer : m_StoreOffers) {
        if (!OffersFactory::IsStarterPack(offer->type())) continue;
        // The set of fetched ids outlives this call, so a product the store does not know is asked
        // for once and not again at each price update. The insertion stands last in the condition
        // so that ids already known or empty are not marked.
        for (const std::string& id : {offer->record().storeId, offer->record().storeId2})
            if (!id.empty() && !m_IapManager->GetProductInformation(id) && m_FetchedRestingProducts.insert(id).second)
                missing.push_back(id);
    }
    if (!missing.empty()) m_IapManager->FetchAdditionalInApp(missing);
}

void OffersManager::GenerateOffersList() {
    // Emptied before the kinds are disposed, for the same reason as in Dispose.
    for (const auto& kind : std::exchange(m_Offers, {})) kind->Dispose();
    // The starter pack's two store offers make one kind, kept while either runs.
    std::vector<Engine::Ref<StoreOffer>> starterPacks;
    // Over a copy, so that a kind that changes the store offers while it is made does not break
    // the loop.
    for (const auto& offer : std::vector(m_StoreOffers)) {
        if (OffersFactory::IsStarterPack(offer->record().type)) {
            starterPacks.push_back(offer);
            continue;
        }
        if (auto kind = m_Factory->Create(offer, Engine::Ref<OffersManager>(this))) m_Offers.push_back(kind);
    }
    // The pair is tested for activity here already; the other kinds are added as they are and
    // filtered by GetOffers.
    if (auto starter = m_Factory->CreateStarterPack(starterPacks, Engine::Ref<OffersManager>(this));
        starter && starter->isActive())
        m_Offers.push_back(starter);
    // The soonest to end comes first, and GetOffers keeps this order. Where a search takes the
    // first match, the player is therefore shown the offer with the least time left.
    std::ranges::sort(m_Offers, {}, &Offer::triggerableEndTimeStamp);
    OffersGenerated.Raise();
}

// Activity is tested at each call, since an offer may end between two rebuilds. The answer is a
// list of its own, so callers can expire offers or rebuild the kinds while they go through it.
std::vector<Engine::Ref<Offer>> OffersManager::GetOffers() const {
    std::vector<Engine::Ref<Offer>> active;
    for (const auto& offer : m_Offers)
        if (offer->isActive()) active.push_back(offer);
    return active;
}

Engine::Ref<DistrictPackOffer> OffersManager::GetOfferForDistrict(const CampaignDistrict& district,
                                                                  CampaignMissionBase::Difficulty difficulty) const {
    // The first match is also the one that ends soonest, by the order of the list.
    for (const auto& offer : GetOffers())
        if (const auto pack = offer.As<DistrictPackOffer>(); pack && pack->IsForDistrict(district, difficulty))
            return pack;
    return {};
}

void OffersManager::ExpireOtherHeroOffers(const Engine::Ref<StoreOffer>& fired) {
    if (!OffersFactory::IsHeroPack(fired->record().type)) return;
    // A kind of the fired offer only to learn its hero.
    const auto kind = m_Factory->Create(fired, Engine::Ref<OffersManager>(this)).As<HeroOffer>();
    if (!kind || !kind->hero()) return;
    const std::string& heroId = kind->hero()->heroId();
    // Goes through the kinds as they stood before the firing. The fired offer is passed over by
    // its id, in case an earlier listing of it is still there.
    for (const auto& offer : GetOffers()) {
        const auto other = offer.As<HeroOffer>();
        if (!other || !other->canBeExpiredByOtherOfferTriggering() || other->offer()->id() == fired->id() ||
            !other->hero() || other->hero()->heroId() != heroId)
            continue;
        Log::Info("Offer {} with hero {} triggered and is expiring offer {} with hero {}", fired->id(), heroId,
                  other->offer()->id(), other->hero()->heroId());
        Expire(other->offer());
    }
}

void OffersManager::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked) {
    if (!unlocked->hero()) return;
    bool expired = false;
    for (const auto& offer : GetOffers()) {
        const auto upgraded = offer.As<HeroOffer>();
        // The kind is tested first because the cast gives nothing for an offer that is not a hero
        // offer, and the hero is read from it right after.
        if (!OffersFactory::IsUpgradedHeroPack(offer) || !upgraded->hero() ||
            upgraded->hero()->heroId() != unlocked->hero()->heroId())
            continue;
        Log::Info("Hero {} was unlocked and is expiring offer {} with hero {}", unlocked->hero()->heroId(),
                  upgraded->offer()->id(), upgraded->hero()->heroId());
        Expire(upgraded->offer());
        expired = true;
    }
    // One rebuild serves all the offers expired in the loop, and OffersGenerated stays quiet when
    // none was.
    if (expired) GenerateOffersList();
}

// Ends an offer in the local record, at the server and among the store offers. Its kind stays in
// m_Offers until GenerateOffersList runs, so the caller has to see to that.
void OffersManager::Expire(const Engine::Ref<StoreOffer>& offer) {
    m_PlayerOfferData->SetExpired(offer->id());
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<OfferExpiredCommand>(offer->id()));
    std::erase(m_StoreOffers, offer);
}

Engine::Ref<HeroOffer> OffersManager::BestHeroOffer(const std::function<bool(const HeroOffer&)>& fits) const {
    Engine::Ref<HeroOffer> best;
    int32_t bestPriority = -1;
    // Only a higher priority replaces the best, so priorities 2, 5 and 5 give the first of the
    // fives, which ends sooner. Starting at -1 lets a priority of 0 win. The priority is compared
    // first, so the test runs only for offers that could win.
    for (const auto& offer : GetOffers())
        if (const auto hero = offer.As<HeroOffer>(); hero && hero->priority() > bestPriority && fits(*hero)) {
            best = hero;
            bestPriority = hero->priority();
        }
    return best;
}

Engine::Ref<HeroOffer> OffersManager::GetOfferForMission(const IMission* mission) const {
    return BestHeroOffer([mission](const HeroOffer& offer) { return offer.IsForMission(mission); });
}

Engine::Ref<HeroOffer> OffersManager::GetOfferForMultiplayer(WeaponType weaponType) const {
    return BestHeroOffer([weaponType](const HeroOffer& offer) { return offer.IsForMultiplayer(weaponType); });
}

Engine::Ref<HeroOffer> OffersManager::GetOfferForPowerFight() const {
    return BestHeroOffer([](const HeroOffer& offer) { return offer.IsForPowerFight(); });
}

int64_t OffersManager::GetLastTriggeredOfferFromAllOffers(const BuilderTest& test) const {
    // Stays 0 when no builder passes the test or none of those that do has fired.
    int64_t last = 0;
    for (const auto& builder : m_OfferBuilders)
        if (test(*builder)) last = std::max(last, m_PlayerOfferData->GetOfferLastTriggerTimestamp(builder->id()));
    return last;
}

int32_t OffersManager::GetAllOffersBoughtTime(const BuilderTest& test) const {
    int32_t bought = 0;
    // Each tier is a builder with an id of its own, so the sum covers all tiers that pass. Offers
    // found neither in the table nor in the server's records are not counted.
    for (const auto& builder : m_OfferBuilders)
        if (test(*builder)) bought += m_PlayerOfferData->GetOfferPurchaseCount(builder->id());
    return bought;
}

int32_t OffersManager::OfferBoughtCount(const std::string& offerId) const {
    return m_PlayerOfferData->GetOfferPurchaseCount(offerId);
}

int32_t OffersManager::OfferBoughtCountAfterTriggered(const std::string& offerId) const {
    return m_PlayerOfferData->GetOfferPurchaseCountAfterTrigger(offerId);
}

int64_t OffersManager::OfferTriggeredTime(const std::string& offerId) const {
    return m_PlayerOfferData->GetOfferLastTriggerTimestamp(offerId);
}

bool OffersManager::WasShowed(const std::string& offerId) const { return m_PlayerOfferData->WasShowed(offerId); }

void OffersManager::SetShowed(const std::string& offerId) {
    // The first showing alone sends the command and raises the event; repeated calls change
    // nothing.
    if (m_PlayerOfferData->WasShowed(offerId)) return;
    m_PlayerOfferData->SetShowed(offerId);
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<OfferShownCommand>(offerId));
    AnOfferWasShown.Raise();
}

void OffersManager::BuyOffer(Engine::Ref<StoreOffer> offer, int store, bool freeClaim,
                             std::optional<std::string> titleId, std::optional<std::string> descriptionId) {
    if (!offer) return;
    // A hard price or a free claim goes straight to the server, everything else through the store.
    // A price of 500 takes the first road whether or not it is claimed; a price of 0 takes it only
    // as a free claim.
    if (offer->hardPrice() != 0 || freeClaim) {
        BuyForGold(offer, store, freeClaim, std::move(titleId), std::move(descriptionId)).Forget();
        return;
    }
    const std::string& productId = offer->GetInApp(store);
    // The store can sell only what it has information for, so a product not fetched yet ends here
    // without a purchase being started.
    if (!m_IapManager || !m_IapManager->GetProductInformation(productId)) {
        Log::Error("Offers For offer {} (inApp:{}) not found store information.", offer->id(), productId);
        return;
    }
    Log::Info("Offers Buying offer {} (inApp:{}) for real money.", offer->id(), productId);
    // The delivery goes to the offer the player chose, also when another offer sells the same product.
    m_StartedPurchases[m_IapManager->GetBaseId(productId)] = {offer->id(), productId};
    // Called after the note above is written, so that the note is there however soon the delivery
    // comes. It is keyed by base id because OnPurchaseSucceeded is told that id.
    m_IapManager->BuyProduct(productId);
}

Engine::Task<> OffersManager::BuyForGold(Engine::Ref<StoreOffer> offer, int store, bool freeClaim,
                                         std::optional<std::string> titleId, std::optional<std::string> descriptionId) {
    // A free claim is the road of an offer without a hard price; an offer with one is paid for also when claimed.
    const int32_t price = offer->hardPrice();
    Log::Info("Offers Purchasing offer {} with {} hard currency.", offer->id(), price);
    // The wallet is charged before the server answers, so the balance on screen follows the tap. A
    // free claim of an offer without a price spends nothing.
    if (m_Wallet && price > 0)
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::OfferPurchase);
    BuyOfferAction::Payment payment;
    payment.isGoldPurchase = true;
    payment.storeId = offer->GetInApp(store);
    payment.goldPrice = price;
    auto action = Engine::New<BuyOfferAction>(m_RewardParsing, offer->id(), payment,
                                              BuyDealAction::Texts{std::move(titleId), std::move(descriptionId)});
    // The request is made before the event is raised and awaited after it, so listeners learn that
    // the purchase has begun without waiting for the reply.
    auto request = m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    OfferForGoldStartPurchasing.Raise(freeClaim);
    auto done = co_await std::move(request);
    // Only a sold offer moves its set to the next tier, as the server's record does.
    if (done->isSuccess()) {
        RecordPurchase(offer->id(), *action);
        m_PlayerOfferData->IncrementGroupTier(offer->record().group);
    }
    // Runs after a refusal too. After a sale the raised tier and the new purchase time decide what
    // the set offers next.
    LoadOffers();
}

// Both roads of purchase come here, and only after the server has accepted: the rewards are
// credited on the client alone, on the strength of that answer.
void OffersManager::RecordPurchase(const std::string& offerId, const BuyOfferAction& action) {
    // The next reply brings the server's own record of the same purchase.
    m_PlayerOfferData->RecordOfferPurchaseTime(offerId, now());
    // The wallet shows the rewards at once, as the server holds them; the screens present them already claimed.
    if (!action.rewards()) return;
    // Rewards already claimed are passed over so that they are not credited twice.
    for (const auto& reward : *action.rewards())
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
}

// Finds the offer a delivery belongs to and sets productId to the full product id that offer
// sells. The offer noted by BuyOffer comes first; otherwise the first builder with a matching
// product is taken, its first store id before its second. When nothing matches, productId stays
// untouched.
Engine::Ref<IOfferBuilder> OffersManager::OwnerOf(const std::string& baseId, bool isRestore,
                                                  std::string& productId) const {
    // An empty id is refused outright, so an offer without a second product cannot match by it.
    const auto matches = [&](const std::string& id) { return !id.empty() && m_IapManager->GetBaseId(id) == baseId; };
    const auto started = m_StartedPurchases.find(baseId);
    // A restore repeats an older purchase and does not answer the one just started, so it is
    // matched by product alone. If a reload has removed the chosen offer, the search below still
    // gets its turn.
    if (!isRestore && started != m_StartedPurchases.end()) {
        for (const auto& builder : m_OfferBuilders)
            if (builder->id() == started->second.first) {
                productId = started->second.second;
                return builder;
            }
    }
    for (const auto& builder : m_OfferBuilders) {
        if (matches(builder->storeId()))
            productId = builder->storeId();
        else if (matches(builder->storeId2()))
            productId = builder->storeId2();
        else
            continue;
        return builder;
    }
    return {};
}

void OffersManager::OnPurchaseSucceeded(const std::string& baseId,
                                        Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    const std::string& delivered = purchase->product->definition.id;
    Log::Info("Offers Offer was purchased from store. Redirecting to server {}.", delivered);
    if (m_Analytics) m_Analytics->data()->SetPurchasesCount(m_Analytics->data()->purchasesCount() + 1);
    std::string productId;
    auto builder = OwnerOf(baseId, purchase->isRestore, productId);
    if (!builder) {
        // Nothing here can grant it: it stays open at the store for a later start, and the next purchase goes on.
        Log::Error("Can not find offer or template with offer id {}", delivered);
        purchase->ConfirmPurchase(false);
        eventAggregator().Publish(Engine::New<Tarnwick::Core::PurchaseFailedEvent>(
            delivered, Tarnwick::Core::PurchaseFailureReason::Unknown));
        return;
    }
    // Forgotten once its delivery is taken up, so that a later delivery of the same product is not
    // credited to this offer by an old note.
    m_StartedPurchases.erase(baseId);
    CompleteStorePurchase(builder, productId, purchase).Forget();
}

// The counterpart of BuyForGold for real money: the receipt goes to the server, and only its
// acceptance records the purchase, credits the rewards and moves the set to its next tier. The
// store's purchase stays open until the answer is known, so an interrupted run does not lose it.
Engine::Task<> OffersManager::CompleteStorePurchase(Engine::Ref<IOfferBuilder> builder, std::string productId,
                                                    Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    BuyOfferAction::Payment payment;
    payment.storeId = productId;
    payment.receipt = purchase->product->receipt;
    payment.product = purchase->product;
    auto action = Engine::New<BuyOfferAction>(m_RewardParsing, builder->id(), payment, BuyDealAction::Texts{});
    auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    const bool accepted = request->isSuccess();
    if (accepted) {
        RecordPurchase(builder->id(), *action);
        if (m_Analytics) m_Analytics->data()->RegisterPurchaseTime(builder->id(), now());
        m_PlayerOfferData->IncrementGroupTier(builder->group());
    }
    // A refused receipt will never be taken: closing it at the store ends its return. Any other failure leaves it
    // open, to be sent again at the next start.
    purchase->ConfirmPurchase(accepted || action->error().Is<Tarnwick::Core::InAppValidationFailed>());
    // Comes after the record and the tier are updated, as the rebuild reads both to decide whether
    // the offer sleeps or its next tier follows.
    LoadOffers();
}

void OffersManager::OnPurchaseFailed(const std::string& productId, int32_t reason) {
    // The note in m_StartedPurchases is left alone: a delivery that still arrives goes to the
    // offer the player chose, and the next purchase of the same base id overwrites the note.
    Log::Info("Offers IAP payment failed for {}, because {}.", productId, reason);
}

}  // namespace Kelvo::Offers

/*
 * Carries interface happenings, such as dialogs closing or a banner being tapped, as small event
 * objects. Each type registers its own name through `Describe`, and where there is a payload the
 * constructor takes it. Some types have no payload, so their type alone is the message. Apart from
 * the purchase action, which is a public field, payloads are private and can only be read.
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo::Offers {
// Declared only, since the event below just holds a `Ref` to it; code that reads the offer's
// members needs the full definition.
class FirstInAppPackOffer;
}

namespace Kelvo {

class IInApplicationPurchaseAction;

/// The view of a locked abyssal-zone stage was set up.
class AbyssalZoneStageLockedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<AbyssalZoneStageLockedEvent>& type) {
        // The name is a literal, so renaming the class leaves it unchanged; the two have to be
        // edited together.
        type.Name("Kelvo::AbyssalZoneStageLockedEvent");
    }
    AbyssalZoneStageLockedEvent(int32_t stageNumber, bool hasEnoughTicketsToUnlock)
        : m_Stage(stageNumber), m_HasEnoughTickets(hasEnoughTicketsToUnlock) {}
    int32_t stage() const { return m_Stage; }
    // A copy of the answer given at construction: if the tickets change afterwards, this event
    // still reports the old value.
    bool hasEnoughTickets() const { return m_HasEnoughTickets; }

private:
    int32_t m_Stage = 0;
    bool m_HasEnoughTickets = false;
};

/// The purchase-successful dialog closed.
class AfterThankYouForPurchaseEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<AfterThankYouForPurchaseEvent>& type) {
        type.Name("Kelvo::AfterThankYouForPurchaseEvent");
    }
    explicit AfterThankYouForPurchaseEvent(Engine::Ref<IInApplicationPurchaseAction> serverAction)
        : purchaseAction(std::move(serverAction)) {}
    // Public and not const, so whoever holds the event can replace the reference, and others
    // sharing the same event then see the new one.
    Engine::Ref<IInApplicationPurchaseAction> purchaseAction;
};

/// The dark-zone tired-hero dialog closed.
class DarkZoneTiredDialogDismissedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<DarkZoneTiredDialogDismissedEvent>& type) {
        type.Name("Kelvo::DarkZoneTiredDialogDismissedEvent");
    }
};

/// The demotivated raid-hero dialog closed.
class DemotivatedRaidHeroDismissedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<DemotivatedRaidHeroDismissedEvent>& type) {
        type.Name("Kelvo::DemotivatedRaidHeroDismissedEvent");
    }
};

/// The titan-scared hero dialog closed.
class TitanScaredHeroDismissedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<TitanScaredHeroDismissedEvent>& type) {
        type.Name("Kelvo::TitanScaredHeroDismissedEvent");
    }
};

/// The first in-app pack was bought and its bonus can be claimed.
class FirstPurchaseBonusOfferClaimable : public Engine::Object {
public:
    static void Describe(Engine::Type<FirstPurchaseBonusOfferClaimable>& type) {
        type.Name("Kelvo::FirstPurchaseBonusOfferClaimable");
    }
    explicit FirstPurchaseBonusOfferClaimable(Engine::Ref<Offers::FirstInAppPackOffer> firstOffer)
        : m_Offer(std::move(firstOffer)) {}
    // Returns a reference to the event's own member, so copy the `Ref` if the offer is needed
    // after the event is gone.
    const Engine::Ref<Offers::FirstInAppPackOffer>& offer() const { return m_Offer; }

private:
    Engine::Ref<Offers::FirstInAppPackOffer> m_Offer;
};

/// The no-ads banner was tapped.
class NoAdsBannerClickedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<NoAdsBannerClickedEvent>& type) { type.Name("Kelvo::NoAdsBannerClickedEvent"); }
};

/// The primary event-cycle dialog was set up for a faction.
class ShownFirstTimeFactionCycleDialogEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<ShownFirstTimeFactionCycleDialogEvent>& type) {
        type.Name("Kelvo::ShownFirstTimeFactionCycleDialogEvent");
    }
    explicit ShownFirstTimeFactionCycleDialogEvent(Faction cycleFaction) : m_Faction(cycleFaction) {}
    Faction faction() const { return m_Faction; }

private:
    // The only constructor that takes a faction overwrites this initial value, so `None` is
    // reported only when it was passed in.
    Faction m_Faction = Faction::None;
};

/// The insufficient-VIP-level dialog was shown; `nextLevel` is the level needed.
class VipLockEncounteredEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<VipLockEncounteredEvent>& type) { type.Name("Kelvo::VipLockEncounteredEvent"); }
    // `explicit` keeps a bare number from silently turning into an event.
    explicit VipLockEncounteredEvent(int32_t level) : m_NextLevel(level) {}
    int32_t nextLevel() const { return m_NextLevel; }

private:
    int32_t m_NextLevel = 0;
};

}  // namespace Kelvo

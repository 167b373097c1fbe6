#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/dailygold/DailyGoldManager.h"

namespace Kelvo {

class GoldStoreItem;

/// One row of the gold tab's list; its kind says which record shows it.
class GoldRecordData : public Engine::Object {
public:
    virtual float height() const { return 420; }
};

/// A gold pack of the gold store.
class GoldStoreItemRecordData : public GoldRecordData {
public:
    explicit GoldStoreItemRecordData(Engine::Ref<GoldStoreItem> pack) : item(std::move(pack)) {}
    const Engine::Ref<GoldStoreItem> item;
};

/// A daily-gold card in one of its looks.
class GoldDailyGoldRecordData : public GoldRecordData {
public:
    explicit GoldDailyGoldRecordData(DailyGoldManager::State look) : state(look) {}
    float height() const override { return state == DailyGoldManager::State::Details ? 410 : 276; }
    DailyGoldManager::State state;
};

/// The free-gold card.
class GoldFreeGoldRecordData : public GoldRecordData {};

}  // namespace Kelvo

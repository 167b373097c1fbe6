#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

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

}  // namespace Kelvo

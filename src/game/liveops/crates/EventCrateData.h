#pragma once
#include "game/liveops/crates/CrateData.h"

namespace Kelvo {

/// The crate of the running live event's faction, shown only while the event runs.
class EventCrateData : public CrateData {
public:
    using CrateData::CrateData;

    /// TODO(events): the primary event cycle's crate id equals the type and events are not locked; without the
    /// event cycles the event crates stay hidden.
    bool isVisible() const override { return false; }
    /// TODO(events): the primary cycle's remaining time.
    int64_t expiresIn() const override { return 0; }
    /// The description with the first-buy prices and the least guaranteed count.
    std::string description() const override;
};

}  // namespace Kelvo

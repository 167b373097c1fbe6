#pragma once
#include "game/liveops/crates/CrateData.h"

namespace Kelvo {

/// The crate of the running live event's faction, shown only while the event runs.
class EventCrateData : public CrateData {
public:
    using CrateData::CrateData;

    /// Only the crate of the running cycle's faction, while the events are open.
    bool isVisible() const override;
    /// The running cycle's time left.
    int64_t expiresIn() const override;
    /// The description with the first-buy prices and the least guaranteed count.
    std::string description() const override;
};

}  // namespace Kelvo

#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace Kelvo {

class EventCyclesData;
class IStoreData;

namespace HolidayArena {
/// The live-event cycle the holiday arena is tied to.
enum class HolidayArenaConnection { Secondary = 0, Primary = 1, None = 2 };
}  // namespace HolidayArena

/// Which live-event cycle the holiday arena leads to: its boss pays that cycle's tokens, and its screen opens that
/// cycle's store. The seasonal cycle while one runs, else the faction month; none without the event cycles.
struct HolidayArenaLink {
    using Connection = HolidayArena::HolidayArenaConnection;

    Connection connectionType = Connection::None;
    /// The token's menu sprite and the translation id of its name.
    std::string tokenSprite;
    std::string tokenNameId;
    /// The cycle's store, and the translation id of its name.
    Engine::Ref<IStoreData> store;
    std::string storeNameId;

    static HolidayArenaLink Of(const EventCyclesData* cycles);
};

}  // namespace Kelvo

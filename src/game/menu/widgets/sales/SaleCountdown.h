#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class PlayerManager;

/// The countdown line of a sale: rewritten when forced or when the remaining seconds cross a refresh step (every
/// second up to an hour, every minute up to a day, every hour beyond).
class SaleCountdown {
public:
    /// Seconds left on the server clock; the whole end time without a clock.
    static int64_t SecondsLeft(int64_t endTimestamp, const PlayerManager* playerManager);
    void Draw(Engine::Text* text, std::string_view textId, int64_t endTimestamp,
              const Tarnwick::Core::LocalizationModule* localization, const PlayerManager* playerManager, bool force);

private:
    int64_t m_Time = -1;
};

}  // namespace Kelvo

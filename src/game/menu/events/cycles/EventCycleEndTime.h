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

/// An event cycle's "ends in" line: it is written again only when the shown value changes (each second in the last
/// hour, each minute in the last day, each hour before), or when forced.
class EventCycleEndTime {
public:
    void Write(Engine::Text* text, const Tarnwick::Core::LocalizationModule* localization, int32_t seconds, bool forced,
               std::string_view textId = "ID_OfferRecordEndsIn");

private:
    int32_t m_ShownTime = -1;
};

}  // namespace Kelvo

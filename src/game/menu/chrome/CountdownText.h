#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// A countdown line ("ends in", "next reward in"): it is written again only when the shown value changes (each
/// second in the last hour, each minute in the last day, each hour before), or when forced.
class CountdownText {
public:
    /// Rewrites the line when the time shown changes, or when forced; true when it wrote.
    bool Write(Engine::Text* text, const Tarnwick::Core::LocalizationModule* localization, int32_t seconds, bool forced,
               std::string_view textId = "ID_OfferRecordEndsIn", const std::vector<std::string>& more = {});
    /// The same, for a line that stands centred together with the icon before it.
    void WriteBeside(Engine::Image* icon, Engine::Text* text, const Tarnwick::Core::LocalizationModule* localization,
                     int32_t seconds, bool forced, std::string_view textId);
    /// A time in whole seconds as the line takes it.
    static int32_t Clamp(int64_t seconds);

private:
    int32_t m_ShownTime = -1;
};

}  // namespace Kelvo

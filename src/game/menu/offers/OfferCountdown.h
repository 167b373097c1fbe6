#pragma once
#include <cstdint>

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The time an offer has left as its dialog and its record write it: once a second in its last hour, once a minute
/// in its last day and once an hour before, then "expired" once it has ended.
class OfferCountdown {
public:
    explicit OfferCountdown(const char* textId, const char* expiredId = "ID_OfferExpired")
        : m_TextId(textId), m_ExpiredId(expiredId) {}

    /// Writes the time left when the shown value changed, or when forced; false once the offer has ended.
    bool Write(Engine::Text& text, const Tarnwick::Core::LocalizationModule& localization, int32_t remainingSeconds,
               bool active, bool forced);
    /// The same, with the clock icon kept centred with the text beside it.
    bool Write(Engine::Text& text, Engine::Image* icon, const Tarnwick::Core::LocalizationModule& localization,
               int32_t remainingSeconds, bool active, bool forced);

private:
    const char* m_TextId;
    const char* m_ExpiredId;
    int32_t m_ShownTime = -1;
};

}  // namespace Kelvo

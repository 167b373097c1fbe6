#pragma once
#include <optional>
#include <string>

#include "game/social/alliances/pickers/AlliancePickerRecordOf.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelvo {

/// One country in the country picker: its flag, or the any-country label for no code; highlighted while it is the
/// chosen one, a tap chooses it.
class AllianceCountryRecord : public AlliancePickerRecordOf<std::optional<std::string>> {
public:
    static void Describe(Engine::Type<AllianceCountryRecord>& type);

private:
    void ShowKey(const std::optional<std::string>& country) override;

    Engine::Ref<Engine::GameObject> m_AnyText;
};

}  // namespace Kelvo

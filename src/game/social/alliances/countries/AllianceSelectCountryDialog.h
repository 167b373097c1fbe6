#pragma once
#include <optional>
#include <string>

#include "game/social/alliances/countries/AllianceCountryRecord.h"
#include "game/social/alliances/pickers/AlliancePickerDialogOf.h"

namespace Kelvo {

/// The country picker: every country's flag in a grid (on the search screen first "any country"), the chosen one
/// highlighted. A tap chooses a country, reports it and closes the picker; the close button leaves the choice.
class AllianceSelectCountryDialog : public AlliancePickerDialogOf<std::optional<std::string>, AllianceCountryRecord> {
public:
    static void Describe(Engine::Type<AllianceSelectCountryDialog>& type);
    void SelectCountry(std::optional<std::string> country) { Choose(std::move(country)); }

private:
    std::string RowName(const std::optional<std::string>& country) const override {
        return "Country" + country.value_or("Any");
    }
};

}  // namespace Kelvo

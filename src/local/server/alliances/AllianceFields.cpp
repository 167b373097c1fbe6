/*
 * Checks form values before they enter an alliance's record, taking length limits from the
 * server's constants. Lengths count characters, not bytes, and text that isn't valid UTF-8
 * measures -1.
 */
#include "local/server/alliances/AllianceFields.h"

#include <algorithm>
#include <cctype>

#include "local/server/alliances/AllianceForm.h"
#include "local/server/alliances/AllianceMembership.h"

namespace Kelvo::Local::AllianceFields {

namespace {
using Ids = AllianceConstantsConfig::Ids;
}  // namespace

bool NameFits(EndpointCall& call, const std::string& name, const std::string& tag) {
    const int length = AllianceForm::Length(name);
    // The test for more than 0 refuses an empty name even if the configured minimum is 0.
    return length > 0 && length >= AllianceMembership::Constant(call, Ids::alianceNameMinChar, 3) &&
           length <= AllianceMembership::Constant(call, Ids::alianceNameMaxChar, 20) &&
           AllianceForm::Length(tag) == AllianceMembership::Constant(call, Ids::alianceTagLength, 4);
}

bool MessageFits(EndpointCall& call, const std::string& message) {
    const int length = AllianceForm::Length(message);
    // An empty message fits; only the -1 of invalid text falls below the range.
    return length >= 0 && length <= AllianceMembership::Constant(call, Ids::allianceMessageMaxChar, 250);
}

std::optional<int> Emblem(const EndpointCall& call, std::string_view field) {
    const auto value = AllianceForm::Number(call, field);
    // "0", "1000" and "7x" all give nothing.
    return value && *value >= 1 && *value <= 999 ? value : std::nullopt;
}

bool CountryFits(const std::string& code) {
    // The cast keeps bytes above 127 from reaching std::isalnum as negative values, which is
    // undefined.
    return !code.empty() && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace Kelvo::Local::AllianceFields

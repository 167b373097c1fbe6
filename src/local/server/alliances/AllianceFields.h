#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The values an alliance's record takes from a form, checked the same way at its founding and at each change.
namespace AllianceFields {

/// A name within the sheet's lengths and a tag of exactly its length.
bool NameFits(EndpointCall& call, const std::string& name, const std::string& tag);
/// A recruitment message of UTF-8 text within the sheet's length.
bool MessageFits(EndpointCall& call, const std::string& message);
/// An emblem number the field names, 1 to 999.
std::optional<int> Emblem(const EndpointCall& call, std::string_view field);
/// A country code: one to eight letters or digits.
bool CountryFits(const std::string& code);

}  // namespace AllianceFields

}  // namespace Kelvo::Local

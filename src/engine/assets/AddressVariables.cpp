#include "engine/assets/AddressVariables.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, std::function<std::string()>, std::less<>>& Values() {
    static std::map<std::string, std::function<std::string()>, std::less<>> values;
    return values;
}
}  // namespace

void AddressVariables::Set(const std::string& name, std::function<std::string()> value) {
    Values()[name] = std::move(value);
}

std::string AddressVariables::Expand(const std::string& address, std::string& error) {
    if (!address.starts_with('{')) return address;
    const size_t end = address.find('}');
    const std::string name = address.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    const auto found = Values().find(name);
    const std::string value = end == std::string::npos || found == Values().end() ? "" : found->second();
    if (value.empty()) {
        error = "the address " + address + " needs " + name + ", which has no value";
        return {};
    }
    return value + address.substr(end + 1);
}

void AddressVariables::Clear() { Values().clear(); }

}  // namespace Engine

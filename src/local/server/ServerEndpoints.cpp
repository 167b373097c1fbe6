#include "local/server/ServerEndpoints.h"

#include <map>
#include <vector>

namespace Kelvo::Local {

namespace {

struct Registry {
    std::map<std::string, ServerEndpoints::Entry, std::less<>> endpoints;
    std::map<std::string, ServerEndpoints::Command, std::less<>> commands;
    std::vector<std::pair<std::string, ServerEndpoints::Section>> sections;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string EndpointCall::Field(std::string_view name) const {
    for (const auto& [key, value] : form)
        if (key == name) return value;
    return {};
}

bool EndpointCall::Has(std::string_view name) const {
    for (const auto& field : form)
        if (field.first == name) return true;
    return false;
}

void ServerEndpoints::AddEndpoint(std::string id, Endpoint run, bool needsToken, bool appliesBuffers) {
    TheRegistry().endpoints[std::move(id)] = Entry{std::move(run), needsToken, appliesBuffers};
}

void ServerEndpoints::AddCommand(std::string id, Command run) {
    TheRegistry().commands[std::move(id)] = std::move(run);
}

void ServerEndpoints::AddSection(std::string name, Section fill) {
    TheRegistry().sections.emplace_back(std::move(name), std::move(fill));
}

const ServerEndpoints::Entry* ServerEndpoints::FindEndpoint(std::string_view id) {
    auto& endpoints = TheRegistry().endpoints;
    auto found = endpoints.find(id);
    return found == endpoints.end() ? nullptr : &found->second;
}

const ServerEndpoints::Command* ServerEndpoints::FindCommand(std::string_view id) {
    auto& commands = TheRegistry().commands;
    auto found = commands.find(id);
    return found == commands.end() ? nullptr : &found->second;
}

void ServerEndpoints::FillSections(EndpointCall& call, Engine::Json& playerData) {
    for (const auto& [name, fill] : TheRegistry().sections) fill(call, playerData);
}

}  // namespace Kelvo::Local

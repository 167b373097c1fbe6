#include "local/server/ServerEndpoints.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Kelvo::Local {

namespace {

struct Registry {
    std::map<std::string, ServerEndpoints::Entry, std::less<>> endpoints;
    std::map<std::string, ServerEndpoints::Command, std::less<>> commands;
    std::vector<std::pair<std::string, ServerEndpoints::Section>> sections;
    /// How many sections at the front of `sections` amend records.
    size_t amendingSections = 0;
    std::vector<ServerEndpoints::ReplyPart> replyParts;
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

// Two features answering one id would leave the choice to the order of static start-up, so the second stops the
// program at once.
void ServerEndpoints::AddEndpoint(std::string id, Endpoint run, bool needsToken, bool appliesBuffers) {
    if (!TheRegistry().endpoints.try_emplace(id, Entry{std::move(run), needsToken, appliesBuffers}).second)
        throw std::logic_error("two endpoints are registered as " + id);
}

void ServerEndpoints::AddCommand(std::string id, Command run) {
    if (!TheRegistry().commands.try_emplace(id, std::move(run)).second)
        throw std::logic_error("two commands are registered as " + id);
}

void ServerEndpoints::AddSection(std::string name, Section fill, bool amends) {
    auto& registry = TheRegistry();
    auto& sections = registry.sections;
    const auto at =
        amends ? sections.begin() + static_cast<std::ptrdiff_t>(registry.amendingSections++) : sections.end();
    sections.emplace(at, std::move(name), std::move(fill));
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
    // A section that starts a new player's records may ask for all of them while the reply is filled: each of the
    // others then runs once, into the reply, and the outer pass goes on past them. A section that stamps the
    // request (the analytics times) so stamps it once.
    const bool outer = call.fillingSections == nullptr;
    Engine::Json& target = outer ? playerData : *call.fillingSections;
    if (outer) {
        call.fillingSections = &playerData;
        call.filledSections.clear();
    }
    struct Done {
        EndpointCall& call;
        bool outer;
        ~Done() {
            if (!outer) return;
            call.fillingSections = nullptr;
            call.filledSections.clear();
        }
    } done{call, outer};
    for (const auto& [name, fill] : TheRegistry().sections)
        if (call.filledSections.insert(name).second) fill(call, target);
}

void ServerEndpoints::FillSections(EndpointCall& call, Engine::Json& playerData, const std::set<std::string>& names) {
    for (const auto& [name, fill] : TheRegistry().sections)
        if (names.contains(name)) fill(call, playerData);
}

void ServerEndpoints::AddReplyPart(ReplyPart fill) { TheRegistry().replyParts.push_back(std::move(fill)); }

void ServerEndpoints::FillReplyParts(EndpointCall& call) {
    for (const auto& fill : TheRegistry().replyParts) fill(call);
}

}  // namespace Kelvo::Local

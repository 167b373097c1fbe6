#include "local/server/ServerEndpoints.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Kelvo::Local {

namespace {

struct Registry {
    std::map<std::string, ServerEndpoints::Entry, std::less<>> endpoints;
    std::map<std::string, ServerEndpoints::Command, std::less<>> commands;
    struct SectionEntry {
        std::string name;
        ServerEndpoints::Section fill;
        bool reads = false;
    };
    std::vector<SectionEntry> sections;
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

void ServerEndpoints::AddSection(std::string name, Section fill, bool reads) {
    TheRegistry().sections.push_back({std::move(name), std::move(fill), reads});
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
    FillWanted(call, playerData, [](const std::string&) { return true; });
}

void ServerEndpoints::FillSections(EndpointCall& call, Engine::Json& playerData, const std::set<std::string>& names) {
    FillWanted(call, playerData, [&names](const std::string& name) { return names.contains(name); });
}

void ServerEndpoints::FillWanted(EndpointCall& call, Engine::Json& playerData,
                                 const std::function<bool(const std::string&)>& wanted) {
    const auto& sections = TheRegistry().sections;
    std::vector<bool> filled(sections.size(), false);
    for (size_t at = 0; at < sections.size(); ++at) {
        if (!wanted(sections[at].name)) continue;
        call.storedSections.erase(sections[at].name);
        sections[at].fill(call, playerData);
        filled[at] = true;
    }
    // A later section's amend may have stored the record of one read before: the reply carries the stored one.
    for (size_t at = 0; at < sections.size(); ++at)
        if (filled[at] && sections[at].reads && call.storedSections.contains(sections[at].name))
            sections[at].fill(call, playerData);
}

void ServerEndpoints::AddReplyPart(ReplyPart fill) { TheRegistry().replyParts.push_back(std::move(fill)); }

void ServerEndpoints::FillReplyParts(EndpointCall& call) {
    for (const auto& fill : TheRegistry().replyParts) fill(call);
}

}  // namespace Kelvo::Local

#pragma once
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Kelvo {

/// A currency store was opened while it had news: the server keeps it as seen, so its badge stays off.
class StoreShownCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<StoreShownCommand>& type) {
        type.Name("Kelvo::StoreShownCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    StoreShownCommand() = default;
    explicit StoreShownCommand(const std::string& storeId) { postData["storeId"] = storeId; }
    std::string id() const override { return "storeshown"; }
};

}  // namespace Kelvo

#include "engine/core/Log.h"

int main() {
    // TODO(start): start the launcher once the game's start-up exists.
    Engine::Log::Error("The game cannot start yet: its start-up is not built.");
    return 1;
}

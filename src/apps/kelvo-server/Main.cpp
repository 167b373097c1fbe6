#include "engine/core/Log.h"

int main() {
    // TODO(server): the local server comes with the server client.
    Engine::Log::Error("kelvo-server serves nothing yet.");
    return 1;
}

#include "engine/core/Log.h"

int main() {
    // TODO(drive): the driver verbs come with the window and the canvas.
    Engine::Log::Error("kelvo-drive has no verbs yet.");
    return 1;
}

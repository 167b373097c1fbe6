/*
 * Keeps one process-wide count of uploads, which stands still while at least one `Drawing` object
 * is alive.
 */
#include "engine/render/GpuContent.h"

namespace Engine {

namespace {
uint64_t g_Changes = 0;
int g_Drawing = 0;
}  // namespace

void GpuContent::Changed() {
    if (g_Drawing == 0) ++g_Changes;
}

uint64_t GpuContent::changes() { return g_Changes; }

GpuContent::Drawing::Drawing() { ++g_Drawing; }
GpuContent::Drawing::~Drawing() { --g_Drawing; }

}  // namespace Engine

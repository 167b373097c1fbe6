/*
 * Registers the table base class and builds the shared number format on first use.
 */
#include "framework/config/ConfigurationBase.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ConfigurationBase);

const CellNumberFormat& SerializationCulture() {
    static const CellNumberFormat format;
    return format;
}

}  // namespace Tarnwick::Core

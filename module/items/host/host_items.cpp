/*
 * Gathers the host's standard item bindings into one vector, one group after another in a fixed
 * call order.
 */
#include "items/host/host_items.h"

#include "items/subsystems.h"

namespace dtm::items {

std::vector<ItemBinding> hostStandardItems() {
    std::vector<ItemBinding> out;
    addIdentificationItems(out);
    addIntegerSyncProcedures(out);
    addHostMenusAndCommands(out);
    addCommErrorMenus(out);
    addCommErrorCodeSettings(out);
    addCommErrorSetting(out);
    addFloatSyncProcedures(out);
    return out;
}

}  // namespace dtm::items

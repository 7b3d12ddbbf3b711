/*
 * Builds the physical block's full list of item bindings by joining the lists of its six parts.
 */
#include "items/physical/physical_items.h"

#include "items/subsystems.h"

namespace dtm::items {

std::vector<ItemBinding> physicalBlock() {
    using namespace physical;
    std::vector<ItemBinding> out;
    // Each part's list is appended whole at the end, so the parts and their entries keep the order
    // shown.
    for (auto&& part : {blockParameters(), identification(), diagnosis(), menus(), factoryReset(), softwareRevision()})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace dtm::items

// Collects the item subsystems' bindings; one line per subsystem.
#include "frame/bindings.h"
#include "frame/lasting.h"
#include "items/forms/forms.h"
#include "items/subsystems.h"

namespace dtm {

// Builds the combined list on the first call and returns a reference to that same list on every
// later call; a function-local static is initialized only once, even when first calls race.
const std::vector<ItemBinding>& allBindings() {
    static const Lasting<std::vector<ItemBinding>> all([] {
        std::vector<ItemBinding> bindings;
        // Appends the parts in the order listed, so each subsystem's bindings follow those of
        // every subsystem above it; the braced list keeps each returned vector alive for the whole
        // loop.
        for (auto&& part : {
                 forms::bindCommandTable(),
                 items::hostStandardItems(),
                 items::genericSyncProcedures(),
                 items::transducerHeaderAndUnits(),
                 items::analogInputBlocks(),
                 items::physicalBlock(),
                 items::deviceConditionAndDisplay(),
                 items::totalizers(),
                 items::operatorMenus(),
                 items::operatingMatrixAndTransfers(),
                 items::onlineMenus(),
                 items::serviceTree(),
                 items::offlineConfigurationPages(),
                 items::functionRootsAndResetDialog(),
             })
            bindings.insert(bindings.end(), part.begin(), part.end());
        return bindings;
    });
    return all.get();
}

}  // namespace dtm

/*
 * Collects the online menus by concatenating the bindings of six builders in one fixed order.
 */
#include "items/menus/menu_items.h"

#include "items/subsystems.h"

namespace dtm::items {

std::vector<ItemBinding> onlineMenus() {
    using namespace menus;
    return concat({shortcutsAndRoots(), functionMenus(), configPages(), selectedUnits(), unitTransfers(), onlineTree()});
}

}  // namespace dtm::items

// The online menus, host function pages, shortcut placeholders and root menus.
#pragma once

#include <vector>

#include "frame/bindings.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::menus {

using transducer::concat;

std::vector<ItemBinding> shortcutsAndRoots();
std::vector<ItemBinding> functionMenus();  // trend, simulation, the blocks' observe and simulation pages
std::vector<ItemBinding> configPages();
std::vector<ItemBinding> selectedUnits();  // low-flow cut-off and display-line units
std::vector<ItemBinding> unitTransfers();  // setting the units to the bus
std::vector<ItemBinding> onlineTree();     // the online configuration tree and the write-locking dialog

}  // namespace dtm::items::menus

// The item subsystems, each handing out the bindings of its items.
#pragma once

#include <vector>

#include "frame/bindings.h"

namespace dtm::items {

std::vector<ItemBinding> hostStandardItems();  // items/host
std::vector<ItemBinding> genericSyncProcedures();  // items/transducer
std::vector<ItemBinding> transducerHeaderAndUnits();  // items/transducer
std::vector<ItemBinding> analogInputBlocks();  // items/analog_input
std::vector<ItemBinding> physicalBlock();  // items/physical
std::vector<ItemBinding> deviceConditionAndDisplay();  // items/device
std::vector<ItemBinding> totalizers();  // items/totalizer
std::vector<ItemBinding> operatorMenus();  // items/device
std::vector<ItemBinding> operatingMatrixAndTransfers();  // items/device
std::vector<ItemBinding> onlineMenus();  // items/menus
std::vector<ItemBinding> serviceTree();  // items/device
std::vector<ItemBinding> offlineConfigurationPages();  // items/device
std::vector<ItemBinding> functionRootsAndResetDialog();  // items/device

}  // namespace dtm::items

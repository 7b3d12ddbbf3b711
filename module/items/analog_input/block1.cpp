/*
 * Analog input block 1's bindings, built from its row kBlock1.
 */
#include "items/analog_input/bind.h"
#include "items/analog_input/block1.h"

namespace dtm::items::analog_input {

std::vector<ItemBinding> block1() { return bindBlock<kBlock1>(); }

}  // namespace dtm::items::analog_input

/*
 * Analog input block 13's bindings, built from its row kBlock13.
 */
#include "items/analog_input/bind.h"
#include "items/analog_input/block13.h"

namespace dtm::items::analog_input {

std::vector<ItemBinding> block13() { return bindBlock<kBlock13>(); }

}  // namespace dtm::items::analog_input

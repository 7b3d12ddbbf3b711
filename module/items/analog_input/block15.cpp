/*
 * Analog input block 15's bindings, built from its row kBlock15.
 */
#include "items/analog_input/bind.h"
#include "items/analog_input/block15.h"

namespace dtm::items::analog_input {

std::vector<ItemBinding> block15() { return bindBlock<kBlock15>(); }

}  // namespace dtm::items::analog_input

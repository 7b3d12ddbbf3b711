/*
 * Analog input block 5's bindings, built from its row kBlock5.
 */
#include "items/analog_input/bind.h"
#include "items/analog_input/block5.h"

namespace dtm::items::analog_input {

std::vector<ItemBinding> block5() { return bindBlock<kBlock5>(); }

}  // namespace dtm::items::analog_input

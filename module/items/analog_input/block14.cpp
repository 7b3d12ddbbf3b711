/*
 * Analog input block 14's bindings, built from its row kBlock14.
 */
#include "items/analog_input/bind.h"
#include "items/analog_input/block14.h"

namespace dtm::items::analog_input {

std::vector<ItemBinding> block14() { return bindBlock<kBlock14>(); }

}  // namespace dtm::items::analog_input

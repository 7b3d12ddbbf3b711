/*
 * Analog input block 6's bindings, built from its row kBlock6.
 */
#include "items/analog_input/bind.h"
#include "items/analog_input/block6.h"

namespace dtm::items::analog_input {

std::vector<ItemBinding> block6() { return bindBlock<kBlock6>(); }

}  // namespace dtm::items::analog_input

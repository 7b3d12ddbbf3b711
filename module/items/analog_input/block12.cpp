/*
 * Analog input block 12's bindings, built from its row kBlock12.
 */
#include "items/analog_input/bind.h"
#include "items/analog_input/block12.h"

namespace dtm::items::analog_input {

std::vector<ItemBinding> block12() { return bindBlock<kBlock12>(); }

}  // namespace dtm::items::analog_input

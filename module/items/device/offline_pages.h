// The offline configuration pages and the density-adjust mode, in the files that build them.
#pragma once

#include <vector>

#include "frame/bindings.h"

namespace dtm::items {

std::vector<ItemBinding> densityAdjustMode();  // the mode selector; its commands stand in the command table

}  // namespace dtm::items

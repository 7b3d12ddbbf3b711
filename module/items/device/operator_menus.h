// The operator menus, dialogs and pages, in the files that build them.
#pragma once

#include <vector>

#include "frame/bindings.h"

namespace dtm::items {

std::vector<ItemBinding> operatorViews();  // view, alarm, display, diagnosis, reset, access code, tables

}  // namespace dtm::items

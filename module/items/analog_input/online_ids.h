// The pages an analog input block has in the host's function menus and in the online
// configuration tree. Id{} where the block has no such page.
#pragma once

#include <string_view>

#include "catalogue/items.h"

namespace dtm::items::analog_input {

struct OnlinePages {
    Id Page_display_online{};  // observe page
    Id DTM_simulation{};       // simulation page of the host's simulation function
    Id Tab_s_ONLINE{};         // block tab and its leaf pages
    Id Tab_s_batch_ONLINE{};
    Id Tab_s_pv_range_ONLINE{};
    Id Tab_s_outscale_ONLINE{};
    Id Tab_s_FSafe_ONLINE{};
    Id Tab_s_limits_ONLINE{};
    Id Tab_s_interface_ONLINE{};
    std::string_view simulationTitle{};
    bool observeTitledByQuantity = false;  // else by the output value's label
};

}  // namespace dtm::items::analog_input

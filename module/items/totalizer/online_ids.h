// The pages a totalizer block has in the host's function menus and in the online
// configuration tree.
#pragma once

#include <string_view>

#include "catalogue/items.h"

namespace dtm::items::totalizer {

struct OnlinePages {
    Id Page_display_online{};  // observe page
    Id DTM_simulation{};       // simulation page of the host's simulation function
    Id Tab_s_ONLINE{};         // block tab and its leaf pages
    Id Tab_s_tot_batch_info_ONLINE{};
    Id Tab_s_tot_limits_ONLINE{};
    std::string_view simulationTitle{};
    // The block's page in the standard view's PROFIBUS tab: its overflow count and the
    // operating-matrix members of set, preset and mode.
    Id Profibus_dp_Totalisator_ONLINE{};
    Id overflow{};
    std::string_view setMember{}, presetMember{}, modeMember{};
};

}  // namespace dtm::items::totalizer

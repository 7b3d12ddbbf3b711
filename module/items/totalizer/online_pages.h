// The pages of a totalizer block in the host's observe and simulation functions and its tab in
// the profile view of the online configuration tree, as functions of the block's row.
#pragma once

#include <array>

#include "items/shared/fragments.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::totalizer {

// The total with its status, the mode and the channel; total and mode are left to change.
constexpr std::array<forms::Step, 9> observePage(const Totalizer& t) {
    using namespace forms;
    const TotalizerIds& id = t.id;
    return {item(t.online.Page_display_online), access(ddAccessTypeOnline), label(t.title), menuItems(),
            entry(id.total_value), entry(id.actual_mode), readOnly(id.total_status_quality),
            readOnly(id.total_status_limit), readOnly(id.channel)};
}

constexpr std::array<forms::Step, 8> hostSimulationPage(const Totalizer& t) {
    using namespace forms;
    const TotalizerIds& id = t.id;
    return {item(t.online.DTM_simulation), access(ddAccessTypeOnline), label(t.online.simulationTitle), menuItems(),
            entry(id.total_value), entry(id.total_status_quality), entry(id.target_mode), entry(id.actual_mode)};
}

// The block tab lists the same as its offline twin, with the online leaf pages.
constexpr std::array<forms::Step, 12> onlineTab(const Totalizer& t) {
    using namespace forms;
    const TotalizerIds& id = t.id;
    return {item(t.online.Tab_s_ONLINE), label(t.title), menuItems(),
            entry(id.st_rev), entry(id.channel_new), entry(id.unit_tot), entry(id.mode_tot), entry(id.preset_tot),
            entry(id.fail_tot), entry(t.online.Tab_s_tot_batch_info_ONLINE), entry(t.online.Tab_s_tot_limits_ONLINE),
            access(ddAccessTypeOnline)};
}

template <const Totalizer& T>
inline constexpr auto kOnlinePages = shared::join(observePage(T), hostSimulationPage(T), onlineTab(T));

// Each id is a menu named for the block.
constexpr bool onlinePagesFit(const Totalizer& t) {
    const OnlinePages& p = t.online;
    const auto fits = [&](Id id, std::string_view pattern) {
        return facts::kind(id) == ItemKind::Menu && nameFits(facts::name(id), pattern, t.number);
    };
    return fits(p.Page_display_online, "Page_display_func#_online"sv) &&
           fits(p.DTM_simulation, "DTM_simulation_func#_TOT"sv) && fits(p.Tab_s_ONLINE, "Tab_s_func#_ONLINE"sv) &&
           fits(p.Tab_s_tot_batch_info_ONLINE, "Tab_s_func#_tot_batch_info_ONLINE"sv) &&
           fits(p.Tab_s_tot_limits_ONLINE, "Tab_s_func#_tot_limits_ONLINE"sv) && !p.simulationTitle.empty();
}

}  // namespace dtm::items::totalizer

// The pages of an analog input block in the host's observe and simulation functions and its
// tab in the profile view of the online configuration tree, as functions of the block's row.
#pragma once

#include <array>

#include "catalogue/item_facts.h"
#include "items/analog_input/family.h"
#include "items/shared/fragments.h"

namespace dtm::items::analog_input {

// The output with its status, the mode, the channel and whether simulation is on; only the
// mode is left for the user to change.
constexpr std::array<forms::Step, 10> observePage(const AnalogInput& b) {
    using namespace forms;
    const AnalogInputIds& id = b.id;
    return {item(b.online.Page_display_online), access(ddAccessTypeOnline),
            label(b.online.observeTitledByQuantity ? b.quantity : b.outValueLabel), menuItems(),
            readOnly(id.out_value), entry(id.actual_mode), readOnly(id.out_status_quality),
            readOnly(id.out_status_limit), readOnly(id.channel), readOnly(id.simulation_enabled)};
}

// Simulation and fail-safe settings with the modes and the output they act on.
constexpr std::array<forms::Step, 13> hostSimulationPage(const AnalogInput& b) {
    using namespace forms;
    const AnalogInputIds& id = b.id;
    return {item(b.online.DTM_simulation), access(ddAccessTypeOnline), label(b.online.simulationTitle), menuItems(),
            entry(id.simulation_enabled), entry(id.simulate_value), entry(id.simulate_status_quality),
            entry(id.FSafeType), entry(id.FSafeValue), entry(id.target_mode), entry(id.actual_mode),
            entry(id.out_value), entry(id.out_status_quality)};
}

// The block tab lists the same as its offline twin, with the online leaf pages.
constexpr std::array<forms::Step, 14> onlineTab(const AnalogInput& b) {
    using namespace forms;
    const AnalogInputIds& id = b.id;
    const OnlinePages& p = b.online;
    return {item(p.Tab_s_ONLINE), label(b.quantity), menuItems(),
            entry(id.st_rev), entry(id.out_unit), entry(id.out_unit_text), entry(id.pv_ftime),
            entry(p.Tab_s_batch_ONLINE), entry(p.Tab_s_pv_range_ONLINE), entry(p.Tab_s_outscale_ONLINE),
            entry(p.Tab_s_limits_ONLINE), entry(p.Tab_s_FSafe_ONLINE), entry(p.Tab_s_interface_ONLINE),
            access(ddAccessTypeOnline)};
}

constexpr bool hasSimulationAndTab(const AnalogInput& b) { return b.online.DTM_simulation != Id{}; }

template <const AnalogInput& B>
inline constexpr auto kOnlinePages = [] {
    if constexpr (hasSimulationAndTab(B)) return shared::join(observePage(B), hostSimulationPage(B), onlineTab(B));
    else return observePage(B);
}();

// ---- Checks of a row's online pages ----

// The name is the pattern with "#" replaced by the block number.
constexpr bool fitsPattern(std::string_view name, std::string_view pattern, int number) {
    char digits[12]{};
    int n = 0;
    for (int v = number; v > 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
    std::size_t at = 0;
    for (char c : pattern) {
        if (c != '#') {
            if (at >= name.size() || name[at++] != c) return false;
            continue;
        }
        for (int k = n - 1; k >= 0; --k)
            if (at >= name.size() || name[at++] != digits[k]) return false;
    }
    return at == name.size();
}

// Every block has its observe page; a block with a simulation page also has the block tab
// with all its leaf pages. Each id is a menu named for the block.
constexpr bool onlinePagesFit(const AnalogInput& b) {
    const OnlinePages& p = b.online;
    const auto fits = [&](Id id, std::string_view pattern) {
        return facts::kind(id) == ItemKind::Menu && fitsPattern(facts::name(id), pattern, b.number);
    };
    if (!fits(p.Page_display_online, "Page_display_func#_online"sv)) return false;
    if (!hasSimulationAndTab(b))
        return p.Tab_s_ONLINE == Id{} && p.Tab_s_batch_ONLINE == Id{} && p.Tab_s_pv_range_ONLINE == Id{} &&
               p.Tab_s_outscale_ONLINE == Id{} && p.Tab_s_FSafe_ONLINE == Id{} && p.Tab_s_limits_ONLINE == Id{} &&
               p.Tab_s_interface_ONLINE == Id{};
    return fits(p.DTM_simulation, "DTM_simulation_func#_AI"sv) && fits(p.Tab_s_ONLINE, "Tab_s_func#_ONLINE"sv) &&
           fits(p.Tab_s_batch_ONLINE, "Tab_s_func#_batch_ONLINE"sv) &&
           fits(p.Tab_s_pv_range_ONLINE, "Tab_s_func#_pv_range_ONLINE"sv) &&
           fits(p.Tab_s_outscale_ONLINE, "Tab_s_func#_outscale_ONLINE"sv) &&
           fits(p.Tab_s_FSafe_ONLINE, "Tab_s_func#_FSafe_ONLINE"sv) &&
           fits(p.Tab_s_limits_ONLINE, "Tab_s_func#_limits_ONLINE"sv) &&
           fits(p.Tab_s_interface_ONLINE, "Tab_s_func#_interface_ONLINE"sv) && !p.simulationTitle.empty();
}

}  // namespace dtm::items::analog_input

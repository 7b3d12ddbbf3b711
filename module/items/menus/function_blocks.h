// The nine function blocks as the host's function menus and the profile view list them, taken
// from the blocks' instance rows.
#pragma once

#include <array>
#include <cstddef>

#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block6.h"
#include "items/forms/steps.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::menus {

struct BlockPages {
    Id output, observe, simulation, tab;
    Id offlineTab;  // the service tool's profile view
};

constexpr BlockPages pagesOf(const analog_input::AnalogInput& b) {
    return {b.id.out_value, b.online.Page_display_online, b.online.DTM_simulation, b.online.Tab_s_ONLINE, b.id.Tab_s};
}
constexpr BlockPages pagesOf(const totalizer::Totalizer& t) {
    return {t.id.total_value, t.online.Page_display_online, t.online.DTM_simulation, t.online.Tab_s_ONLINE, t.id.Tab_s};
}

inline constexpr BlockPages kMassFlow = pagesOf(analog_input::kBlock5);
inline constexpr BlockPages kVolumeFlow = pagesOf(analog_input::kBlock12);
inline constexpr BlockPages kCorrVolumeFlow = pagesOf(analog_input::kBlock13);
inline constexpr BlockPages kDensity = pagesOf(analog_input::kBlock14);
inline constexpr BlockPages kRefDensity = pagesOf(analog_input::kBlock15);
inline constexpr BlockPages kTemperature = pagesOf(analog_input::kBlock6);
inline constexpr BlockPages kTotalizer1 = pagesOf(totalizer::kTotalizer2);
inline constexpr BlockPages kTotalizer2 = pagesOf(totalizer::kTotalizer3);
inline constexpr BlockPages kTotalizer3 = pagesOf(totalizer::kTotalizer4);

// In the order of their block numbers: all nine under the manufacturer-specific ident number,
// the profile's four under the profile ident number.
inline constexpr std::array kNineBlocks = {kMassFlow,    kVolumeFlow, kCorrVolumeFlow, kDensity,   kRefDensity,
                                           kTemperature, kTotalizer1, kTotalizer2,     kTotalizer3};
inline constexpr std::array kProfileBlocks = {kMassFlow, kDensity, kTemperature, kTotalizer1};

// One entry per block, for the blocks from `from` on.
template <Id BlockPages::*Page, std::size_t From = 0, std::size_t N>
constexpr std::array<forms::Step, N - From> blockEntries(const std::array<BlockPages, N>& blocks) {
    std::array<forms::Step, N - From> out{};
    for (std::size_t i = From; i < N; ++i) out[i - From] = forms::entry(blocks[i].*Page);
    return out;
}

}  // namespace dtm::items::menus

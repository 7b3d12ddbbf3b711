// A function block's alarm overview page: one row per limit (high-high, high, low, low-low),
// each with the limit, read-only, and its alarm state and value taken from the block's
// collection by member name.
#pragma once

#include <array>

#include "items/forms/forms.h"
#include "items/shared/fragments.h"

namespace dtm::items::shared {

using namespace std::string_view_literals;

inline constexpr auto kAlarmOverviewLabel =
    "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis"sv;
inline constexpr auto kAlarmOverviewHelp =
    "Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  |it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  |es|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma"sv;

struct AlarmLimits {
    Id hiHi{}, hi{}, lo{}, loLo{};
};

inline constexpr std::string_view kAlarmMembers[] = {
    "hi_hi_alm_state"sv, "hi_hi_alm_value"sv, "hi_alm_state"sv,    "hi_alm_value"sv,
    "lo_alm_state"sv,    "lo_alm_value"sv,    "lo_lo_alm_state"sv, "lo_lo_alm_value"sv,
};

// The collection names the eight state and value members the page shows.
constexpr bool hasAlarmMembers(const forms::CollectionRow& blank) {
    for (std::string_view name : kAlarmMembers)
        if (!blank.has(name)) return false;
    return true;
}

// WithHelp: whether the page sets the help text that explains the columns. The collection is
// checked with hasAlarmMembers() where the page is bound.
template <bool WithHelp>
constexpr auto alarmOverviewPage(Id page, Id blank, AlarmLimits lim) {
    using namespace forms;
    std::array<Step, 12> rows{};
    const Id limits[] = {lim.hiHi, lim.hi, lim.lo, lim.loLo};
    for (int r = 0; r < 4; ++r) {
        rows[3 * r] = readOnly(limits[r]);
        rows[3 * r + 1] = member(blank, kAlarmMembers[2 * r]);
        rows[3 * r + 2] = member(blank, kAlarmMembers[2 * r + 1]);
    }
    if constexpr (WithHelp)
        return join(std::array{item(page), access(ddAccessTypeOnline), label(kAlarmOverviewLabel),
                               help(kAlarmOverviewHelp), menuItems()},
                    rows);
    else
        return join(std::array{item(page), access(ddAccessTypeOnline), label(kAlarmOverviewLabel), menuItems()},
                    rows);
}

}  // namespace dtm::items::shared

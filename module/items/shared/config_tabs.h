// The configuration tabs of a function block: a title and the block's variables, once for the
// offline tab and its online twin. The offline tab sets its access first; the online twin
// after its entries.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/item_facts.h"
#include "items/forms/steps.h"

namespace dtm::items::shared {

struct ConfigTab {
    Id offline{};
    Id online{};  // none where the block offers no online tabs
    std::string_view title;
    std::array<Id, 5> listed{};
    std::size_t count = 0;

    constexpr std::span<const Id> entries() const { return {listed.data(), count}; }
};

// Every online twin is a menu named like its offline tab with "_ONLINE" added.
template <std::size_t N>
constexpr bool onlineTwinsFit(const std::array<ConfigTab, N>& tabs) {
    for (const ConfigTab& t : tabs) {
        if (t.online == Id{}) continue;
        const std::string_view offline = facts::name(t.offline), online = facts::name(t.online);
        if (facts::kind(t.online) != ItemKind::Menu || facts::kind(t.offline) != ItemKind::Menu ||
            online.size() != offline.size() + 7 || !online.starts_with(offline) || !online.ends_with("_ONLINE"))
            return false;
    }
    return true;
}

enum class Twin { Offline, Online };

template <std::size_t N>
constexpr std::size_t tabStepCount(const std::array<ConfigTab, N>& tabs, Twin twin) {
    std::size_t n = 0;
    for (const ConfigTab& t : tabs)
        if (twin == Twin::Offline || t.online != Id{}) n += 4 + t.count;
    return n;
}

// The tabs' menus, offline or online, in the order of the list, handed step by step to `out`.
template <class Out, std::size_t N>
constexpr void writeTabs(Out&& out, const std::array<ConfigTab, N>& tabs, Twin twin) {
    using namespace forms;
    for (const ConfigTab& t : tabs) {
        if (twin == Twin::Offline) {
            out(item(t.offline));
            out(access(ddAccessTypeOffline));
        } else if (t.online == Id{}) {
            continue;
        } else {
            out(item(t.online));
        }
        out(label(t.title));
        out(menuItems());
        for (Id listed : t.entries()) out(entry(listed));
        if (twin == Twin::Online) out(access(ddAccessTypeOnline));
    }
}

template <std::size_t Steps, std::size_t N>
constexpr std::array<forms::Step, Steps> tabSteps(const std::array<ConfigTab, N>& tabs, Twin twin) {
    std::array<forms::Step, Steps> out{};
    std::size_t at = 0;
    writeTabs([&](const forms::Step& s) { out[at++] = s; }, tabs, twin);
    return out;
}

// A page's two twins from one list of entries: the offline page sets its access first, the
// online page after its last entry.
template <std::size_t N>
constexpr std::array<forms::Step, N + 4> offlinePage(Id page, std::string_view title,
                                                     const std::array<forms::Step, N>& entries) {
    using namespace forms;
    std::array<Step, N + 4> out{item(page), access(ddAccessTypeOffline), label(title), menuItems()};
    for (std::size_t i = 0; i < N; ++i) out[4 + i] = entries[i];
    return out;
}

// A page that sets its access after its last entry: every online page, and offline twins of
// the standard view's pages.
template <std::size_t N>
constexpr std::array<forms::Step, N + 4> accessLastPage(Id page, std::string_view title,
                                                        const std::array<forms::Step, N>& entries,
                                                        enumDDAccessType pageAccess) {
    using namespace forms;
    std::array<Step, N + 4> out{item(page), label(title), menuItems()};
    for (std::size_t i = 0; i < N; ++i) out[3 + i] = entries[i];
    out[N + 3] = access(pageAccess);
    return out;
}

template <std::size_t N>
constexpr std::array<forms::Step, N + 4> onlinePage(Id page, std::string_view title,
                                                    const std::array<forms::Step, N>& entries) {
    return accessLastPage(page, title, entries, ddAccessTypeOnline);
}

// An offline twin that shows a list's entries read-only: every entry, or only those that name
// an item directly (collection members keep their qualification).
enum class Marked { Every, Direct };
template <std::size_t N>
constexpr std::array<forms::Step, N> readOnlyEntries(std::array<forms::Step, N> entries, Marked marked = Marked::Every) {
    for (forms::Step& s : entries)
        if (s.op == forms::Op::Entry || (marked == Marked::Every && s.op == forms::Op::MemberEntry))
            s.a = ddMenuItemQualificationTypeReadOnly;
    return entries;
}

}  // namespace dtm::items::shared

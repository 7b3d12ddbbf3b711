// Where the engines keep the texts the process table hands them (frame/table_texts.h): each slot
// is filled at the first request that needs its text, and serves every later request without a
// look-up. Slots are made with the callback table and kept as long as it is.
#pragma once

#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "frame/table_texts.h"

namespace dtm::forms {

// The slots of an owner's own texts and of its parts' (a stream's steps, a row's members):
// part i keeps textsOf(part i) texts.
class TextSlots {
public:
    TextSlots() = default;

    template <class Part, class Count>
    static TextSlots make(std::span<const Part> parts, Count textsOf, std::size_t own = 0) {
        // Each part's first slot, then the end of the last part's: a part's count is the distance
        // to the next one's first.
        std::vector<std::uint32_t> first;
        first.reserve(parts.size() + 1);
        std::size_t count = checkedTotal(0, own);
        for (const Part& p : parts) {
            first.push_back(static_cast<std::uint32_t>(count));
            count = checkedTotal(count, textsOf(p));
        }
        first.push_back(static_cast<std::uint32_t>(count));
        return allocateSlots(std::move(first), count);
    }

    // The owner's text number `at`, below its count of own texts. `what` is the text that slot
    // keeps, the same at every request, or a function that gives it, called only while the slot is
    // empty. Without slots (an owner run outside the callback table) the table is asked each time.
    template <class What>
    const CStrPP& own(std::size_t at, const What& what) const {
        if (!slots_) return tableText(asText(what));
        assert(at < first_[0] && "a text number beyond the owner's own texts");
        return filledSlot(slots_[at], what);
    }
    // Text number `which` of part `part`, below that part's count.
    template <class What>
    const CStrPP& text(std::size_t part, std::size_t which, const What& what) const {
        if (!slots_) return tableText(asText(what));
        assert(which < first_[part + 1] - first_[part] && "a text number beyond its part's texts");
        return filledSlot(slots_[first_[part] + which], what);
    }
    // The same slots, the parts counted from `part` on.
    TextSlots from(std::size_t part) const { return TextSlots(first_ + part, slots_); }

private:
    using Slot = std::atomic<const CStrPP*>;

    TextSlots(const std::uint32_t* first, Slot* slots) : first_(first), slots_(slots) {}
    static TextSlots allocateSlots(std::vector<std::uint32_t> first, std::size_t count);

    // before + more, refused when a slot number would not fit the offsets' type.
    static std::size_t checkedTotal(std::size_t before, std::size_t more) {
        if (more > UINT32_MAX - before) throw std::length_error("more texts than slot offsets can number");
        return before + more;
    }

    template <class What>
    static std::string_view asText(const What& what) {
        if constexpr (std::is_invocable_v<What>)
            return what();
        else
            return what;
    }

    template <class What>
    static const CStrPP& filledSlot(Slot& slot, const What& what) {
        const CStrPP* made = slot.load(std::memory_order_acquire);
        if (!made) {
            made = &tableText(asText(what));
            slot.store(made, std::memory_order_release);
        }
        return *made;
    }

    const std::uint32_t* first_ = nullptr;
    Slot* slots_ = nullptr;
};

// What the binding of a row with slots for its texts points to; forms.h reads `row` as the type
// it was bound with.
struct RowWithTexts {
    const void* row;
    TextSlots texts;
};

// Stored as long as the callback table.
const RowWithTexts* storeRowWithTexts(const void* row, TextSlots texts);

}  // namespace dtm::forms

// Where the engines keep the texts the process table hands them (frame/table_texts.h): each slot
// is filled at the first request that needs its text, and serves every later request without a
// look-up. Slots are made with the callback table and kept as long as it is.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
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
        std::vector<std::uint32_t> first;
        first.reserve(parts.size());
        std::size_t count = own;
        for (const Part& p : parts) {
            first.push_back(static_cast<std::uint32_t>(count));
            count += textsOf(p);
        }
        return keep(std::move(first), count);
    }

    // The owner's text number `at`. `what` is the text that slot keeps, the same at every request,
    // or a function that gives it, called only while the slot is empty. Without slots (an owner
    // run outside the callback table) the table is asked each time.
    template <class What>
    const CStrPP& own(std::size_t at, const What& what) const {
        return slots_ ? kept(slots_[at], what) : tableText(given(what));
    }
    // Text number `which` of part `part`.
    template <class What>
    const CStrPP& text(std::size_t part, std::size_t which, const What& what) const {
        return slots_ ? kept(slots_[first_[part] + which], what) : tableText(given(what));
    }
    // The same slots, the parts counted from `part` on.
    TextSlots from(std::size_t part) const { return TextSlots(first_ + part, slots_); }

private:
    using Slot = std::atomic<const CStrPP*>;

    TextSlots(const std::uint32_t* first, Slot* slots) : first_(first), slots_(slots) {}
    static TextSlots keep(std::vector<std::uint32_t> first, std::size_t count);

    template <class What>
    static std::string_view given(const What& what) {
        if constexpr (std::is_invocable_v<What>)
            return what();
        else
            return what;
    }

    template <class What>
    static const CStrPP& kept(Slot& slot, const What& what) {
        const CStrPP* made = slot.load(std::memory_order_acquire);
        if (!made) {
            made = &tableText(given(what));
            slot.store(made, std::memory_order_release);
        }
        return *made;
    }

    const std::uint32_t* first_ = nullptr;
    Slot* slots_ = nullptr;
};

// What the binding of a row with kept texts points to.
struct RowWithTexts {
    const void* row;
    TextSlots texts;

    template <class Row>
    const Row& as() const {
        return *static_cast<const Row*>(row);
    }
};

const RowWithTexts* keepRow(const void* row, TextSlots texts);

}  // namespace dtm::forms

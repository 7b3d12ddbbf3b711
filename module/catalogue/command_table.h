// The one table of all commands, in catalogue order: addressing (block or slot, relative
// index), operation and transaction 0 with its data items. The registered transaction sets
// and the command engine both read it, so a data item is written once.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/item_facts.h"
#include "dd/basics.h"

namespace dtm::commands {

// One data item of transaction 0: a variable (with its mask, 0 for the whole value) or a constant.
struct DataItem {
    Id variable{};
    std::int32_t mask = 0;
    bool constant = false;
    std::int32_t value = 0;  // the constant sent

    constexpr DataItem() = default;
    constexpr DataItem(Id v, std::int32_t m = 0) : variable(v), mask(m) {}

    static constexpr DataItem makeConstant(std::int32_t value) {
        DataItem d;
        d.constant = true;
        d.value = value;
        return d;
    }
    constexpr bool empty() const { return !constant && variable == Id{}; }
};

// A data item that sends a constant instead of naming a variable.
constexpr DataItem constant(std::int32_t value = 1) { return DataItem::makeConstant(value); }

// Where a command goes: a block or a slot, and the relative index.
struct Address {
    enum Kind : std::uint8_t { Block, Slot };
    Kind kind = Block;
    Id block{};
    std::int32_t slot = 0;
    std::int32_t index = 0;
};

constexpr Address block(Id b, std::int32_t index) { return {.kind = Address::Block, .block = b, .index = index}; }
constexpr Address slot(std::int32_t s, std::int32_t index) { return {.kind = Address::Slot, .slot = s, .index = index}; }

// One command: a read fills its reply, a write its request (the name says which). The data
// items are one (`Id::x` or `{Id::x, mask}`) or a record of several.
struct Command {
    Id id{};
    Address at{};
    DataItem one{};
    std::span<const DataItem> record{};

    constexpr Command(Id c, Address a) : id(c), at(a) {}
    constexpr Command(Id c, Address a, DataItem d) : id(c), at(a), one(d) {}
    constexpr Command(Id c, Address a, std::span<const DataItem> r) : id(c), at(a), record(r) {}

    constexpr bool read() const { return facts::isRead(id); }
    constexpr enumDDCommandOperationType operation() const {
        return read() ? ddCommandOperationTypeRead : ddCommandOperationTypeWrite;
    }
    constexpr std::span<const DataItem> dataItems() const {
        if (!record.empty()) return record;
        if (!one.empty()) return {&one, 1};
        return {};
    }
};

// All 858 commands in ascending id.
std::span<const Command> table();

}  // namespace dtm::commands

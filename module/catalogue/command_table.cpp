// The one command table and the checks that keep it whole.
#include "catalogue/command_table.h"

#include <iterator>

namespace dtm::commands {

namespace {

#include "catalogue/command_table.inc"

// Counts catalogue rows of one kind; constexpr, so the static_asserts below can run it.
constexpr std::size_t countOf(ItemKind kind) {
    std::size_t n = 0;
    for (const ItemRow& f : kItems) n += f.kind == kind;
    return n;
}

// Every command once, in ascending id: with the count this covers the whole catalogue.
constexpr bool everyCommandOnceInIdOrder() {
    DDLong previous = 0;
    for (const Command& row : kCommands) {
        // Strictly rising ids rule out duplicates; previous starts at 0, below every item id.
        if (num(row.id) <= previous || facts::kind(row.id) != ItemKind::Command) return false;
        // A name with neither prefix fails here, as operation() would treat it as a write.
        if (!row.read() && !facts::isWrite(row.id)) return false;
        previous = num(row.id);
    }
    // Unique rising command ids plus an equal count mean every catalogue command has a row.
    return std::size(kCommands) == countOf(ItemKind::Command);
}
static_assert(everyCommandOnceInIdOrder(), "one row per command, ascending, each named read_ or write_");

// Constant data items name no variable, so only the others are checked.
constexpr bool dataItemsNameVariables() {
    for (const Command& row : kCommands)
        for (const DataItem& d : row.dataItems())
            if (!d.constant && facts::kind(d.variable) != ItemKind::Variable) return false;
    return true;
}
static_assert(dataItemsNameVariables(), "a data item names a variable or is a constant");

// Commands addressed by slot name no block, so only block addresses are checked.
constexpr bool addressesNameBlocks() {
    for (const Command& row : kCommands)
        if (row.at.kind == Address::Block && facts::kind(row.at.block) != ItemKind::Block) return false;
    return true;
}
static_assert(addressesNameBlocks(), "a command addressed by block names a block");

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const Command> table() { return kCommands; }

}  // namespace dtm::commands

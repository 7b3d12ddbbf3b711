// The command transaction sets: for every command, the host learns which variables its
// transaction 0 sends (request) and receives (reply) without calculating the command.
#include <memory>
#include <span>

#include "catalogue/item_facts.h"
#include "frame/attribute_calculation.h"

namespace dtm {

namespace {

// The variables one command transfers, in the order of its data items; a variable that two
// data items take (other bits of one byte, a placeholder read twice) stands twice.
struct CommandTransfer {
    Id command;
    bool read;                      // a read fills its reply set, a write its request set
    Id variable{};                  // the one variable of most commands
    std::span<const Id> record{};   // or the fields of a record

    constexpr CommandTransfer(Id c) : command(c), read(facts::isRead(c)) {}
    constexpr CommandTransfer(Id c, Id v) : command(c), read(facts::isRead(c)), variable(v) {}
    constexpr CommandTransfer(Id c, std::span<const Id> r) : command(c), read(facts::isRead(c)), record(r) {}

    constexpr std::span<const Id> variables() const {
        if (!record.empty()) return record;
        if (variable != Id{}) return {&variable, 1};
        return {};
    }
};

#include "catalogue/command_transfer_rows.inc"

constexpr std::size_t countOf(ItemKind kind) {
    std::size_t n = 0;
    for (const ItemRow& f : kItems) n += f.kind == kind;
    return n;
}

// Every command once, in ascending id: with the count this covers the whole catalogue.
constexpr bool everyCommandOnceInIdOrder() {
    DDLong previous = 0;
    for (const CommandTransfer& row : kCommandTransfers) {
        if (num(row.command) <= previous || facts::kind(row.command) != ItemKind::Command) return false;
        if (!row.read && !facts::isWrite(row.command)) return false;
        previous = num(row.command);
    }
    return std::size(kCommandTransfers) == countOf(ItemKind::Command);
}
static_assert(everyCommandOnceInIdOrder(), "one row per command, ascending, each named read_ or write_");

constexpr bool onlyVariablesTransferred() {
    for (const CommandTransfer& row : kCommandTransfers)
        for (Id v : row.variables())
            if (facts::kind(v) != ItemKind::Variable) return false;
    return true;
}
static_assert(onlyVariablesTransferred(), "a transaction set holds variables only");

void handOver(const AttributeCalculation& ac, const CommandTransfer& row) {
    const auto transaction = std::make_unique<CDDTransactionRef>(0, ac.definition(row.command));
    const auto request = std::make_unique<CDDDefinitionSet>();
    const auto reply = std::make_unique<CDDDefinitionSet>();
    CDDDefinitionSet& filled = row.read ? *reply : *request;
    for (Id variable : row.variables()) filled.Insert(ac.definition(variable));
    // Both sets go over, the empty one too; the container copies what it keeps.
    ac.host()->getDefinitionContainer()->putTransactionRequestSet(*transaction, request.get());
    ac.host()->getDefinitionContainer()->putTransactionReplySet(*transaction, reply.get());
}

}  // namespace

void AttributeCalculation::registerTransactionSets() {
    for (const CommandTransfer& row : kCommandTransfers) handOver(*this, row);
}

}  // namespace dtm

// Builds a command's addressing and its one transaction from its row of the command table.
#include <stdexcept>
#include <string>

#include "items/forms/forms.h"

namespace dtm::forms {

std::span<const DataItem> CommandRow::dataItems() const {
    std::size_t n = 0;
    while (n < kMaxDataItems && !items[n].empty()) ++n;
    return {items, n};
}

namespace {

void addDataItems(AttributeCalculation& ac, CDDDataItemList* list, std::span<const DataItem> items) {
    // Each item is built on the stack: the list keeps a copy.
    for (const DataItem& d : items) {
        CDDDataItem item;
        if (d.constant) {
            item.putKind(ddDataItemTypeConstant);
            item.putConstantValue(CDDCommonVariant(static_cast<int>(d.value)));
        } else {
            item.putKind(ddDataItemTypeReference);
            item.getReference()->putDefinition(ac.definition(d.variable));
            item.putMask(d.mask);
        }
        list->Add(item, -1, -1);
    }
}

void fillCommand(AttributeCalculation& ac, DDLong context, CDDCommand* command, const commands::Address& at,
                 enumDDCommandOperationType operation, std::span<const DataItem> items) {
    OwnedTemporaries temporaries;
    if (at.kind == commands::Address::Block) {
        const CDDBlock& block =
            answered(temporaries.add(ac.container().getBlockObject(context, ac.definition(at.block))));
        command->putBlock(block);
    } else {
        command->setSlot(new CDDSlot(at.slot));
    }
    command->setIndex(new CDDIndex(at.index));
    command->putOperation(operation);
    command->setTransactionSet(new CDDTransactionSet);
    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    if (operation == ddCommandOperationTypeRead) {
        transaction.setReply(new CDDDataItemList);
        addDataItems(ac, transaction.getReply(), items);
    } else {
        addDataItems(ac, transaction.getRequest(), items);
        transaction.setReply(new CDDDataItemList);
    }
    command->getTransactionSet()->Insert(transaction);
    command->putAttributesAvailable(true);
}

CDDObject* calcTableCommand(AttributeCalculation& ac, DDLong context, CDDObject* object, const void* rowPtr) {
    const auto& row = *static_cast<const commands::Command*>(rowPtr);
    fillCommand(ac, context, static_cast<CDDCommand*>(object), row.at, row.operation(), row.dataItems());
    return object;
}

CDDObject* calcCommand(AttributeCalculation& ac, DDLong context, CDDObject* object, const void* rowPtr) {
    const auto& row = *static_cast<const CommandRow*>(rowPtr);
    const commands::Address at = row.block != Id{} ? commands::block(row.block, row.index)
                                                    : commands::slot(row.slot, row.index);
    fillCommand(ac, context, static_cast<CDDCommand*>(object), at, row.operation, row.dataItems());
    return object;
}

const commands::Command& tableRow(Id id) {
    for (const commands::Command& c : commands::table())
        if (c.id == id) return c;
    throw std::logic_error(std::string(itemName(id)) + " is not a command");
}

// The row's data items are the table's; a mask the table does not give yet may stand in the row.
bool sameItems(std::span<const DataItem> row, std::span<const DataItem> table) {
    if (row.size() != table.size()) return false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const DataItem& r = row[i];
        const DataItem& t = table[i];
        if (r.variable != t.variable || r.constant != t.constant || (t.mask != 0 && r.mask != t.mask) ||
            (r.constant && r.value != t.value))
            return false;
    }
    return true;
}

}  // namespace

std::vector<ItemBinding> bindCommandTable() {
    std::vector<ItemBinding> bindings;
    for (const commands::Command& c : commands::table())
        if (c.built()) bindings.push_back({num(c.id), calcTableCommand, nullptr, &c});
    return bindings;
}

std::vector<ItemBinding> bindCommands(std::span<const CommandRow> rows) {
    for (const CommandRow& r : rows) {
        // A data item is written once: a row beside its subsystem may only repeat the table's.
        const commands::Command& c = tableRow(r.id);
        if (c.built() || !sameItems(r.dataItems(), c.dataItems()) || r.operation != c.operation())
            throw std::logic_error(std::string(itemName(r.id)) + ": describe the command in the command table only");
    }
    return bindRows(rows, calcCommand);
}

}  // namespace dtm::forms

// Builds a command's addressing and its one transaction from its row of the command table.
#include "items/forms/forms.h"

namespace dtm::forms {

namespace {

// Builds each data item on the stack and appends it to the list, after reserving room for all of
// them.
void addDataItems(AttributeCalculation& ac, CDDDataItemList* list, std::span<const commands::DataItem> items) {
    list->reserve(items.size());
    // Each item is built on the stack: the list keeps a copy.
    for (const commands::DataItem& d : items) {
        CDDDataItem item;
        // A constant item carries the row's value as an int. A reference item names the variable's
        // definition and its mask.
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

// Addresses the command either by a block, looked up for this context through the container, or by
// a slot. It then sets the index and operation and gives the command one transaction numbered 0.
void fillCommand(AttributeCalculation& ac, DDLong context, CDDCommand* command, const commands::Address& at,
                 enumDDCommandOperationType operation, std::span<const commands::DataItem> items) {
    // Holds the looked-up block object until this function returns, which is after putBlock uses
    // it.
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
    // A read's items go into the reply and its request stays empty. Any other operation's items go
    // into the request, with an empty reply.
    if (operation == ddCommandOperationTypeRead) {
        transaction.setReply(new CDDDataItemList);
        addDataItems(ac, transaction.getReply(), items);
    } else {
        addDataItems(ac, transaction.getRequest(), items);
        transaction.setReply(new CDDDataItemList);
    }
    // The set takes the transaction's lists over.
    command->getTransactionSet()->Insert(std::move(transaction));
    command->putAttributesAvailable(true);
}

CDDObject* calcTableCommand(AttributeCalculation& ac, DDLong context, CDDObject* object,
                            const commands::Command& row) {
    // Fills the object passed in from the row's address, operation and data items, then returns
    // that same object.
    fillCommand(ac, context, static_cast<CDDCommand*>(object), row.at, row.operation(), row.dataItems());
    return object;
}

}  // namespace

std::vector<ItemBinding> bindCommandTable() {
    std::vector<ItemBinding> bindings;
    // Each binding keeps the address of its table row, so calcTableCommand reads the row in place.
    for (const commands::Command& c : commands::table())
        bindings.push_back(binding<commands::Command, calcTableCommand>(num(c.id), c));
    return bindings;
}

}  // namespace dtm::forms

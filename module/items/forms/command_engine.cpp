// Builds a command's addressing and its one transaction from its row.
#include "items/forms/forms.h"

namespace dtm::forms {

std::span<const DataItem> CommandRow::dataItems() const {
    std::size_t n = 0;
    while (n < kMaxDataItems && (items[n].constant || items[n].variable != Id{})) ++n;
    return {items, n};
}

namespace {

void addDataItems(AttributeCalculation& ac, CDDDataItemList* list, std::span<const DataItem> items) {
    for (const DataItem& d : items) {
        auto* item = new CDDDataItem;
        if (d.constant) {
            item->putKind(ddDataItemTypeConstant);
            item->putConstantValue(CDDCommonVariant(1));
        } else {
            item->putKind(ddDataItemTypeReference);
            item->getReference()->putDefinition(ac.definition(d.variable));
            item->putMask(d.mask);
        }
        list->Add(*item, -1, -1);
        delete item;
    }
}

CDDObject* calcCommand(AttributeCalculation& ac, DDLong context, CDDObject* object, const void* rowPtr) {
    const auto& row = *static_cast<const CommandRow*>(rowPtr);
    auto* command = static_cast<CDDCommand*>(object);
    {
        OwnedTemporaries temporaries;
        if (row.block != Id{}) {
            CDDBlock* block = temporaries.add(
                ac.host()->getDefinitionContainer()->getBlockObject(context, ac.definition(row.block)));
            command->putBlock(*block);
        } else {
            command->setSlot(new CDDSlot(row.slot));
        }
        command->setIndex(new CDDIndex(row.index));
        command->putOperation(row.operation);
        command->setTransactionSet(new CDDTransactionSet);
        auto* transaction = new CDDTransaction(0);
        transaction->setRequest(new CDDDataItemList);
        if (row.operation == ddCommandOperationTypeRead) {
            transaction->setReply(new CDDDataItemList);
            addDataItems(ac, transaction->getReply(), row.dataItems());
        } else {
            addDataItems(ac, transaction->getRequest(), row.dataItems());
            transaction->setReply(new CDDDataItemList);
        }
        command->getTransactionSet()->Insert(*transaction);
        delete transaction;
        command->putAttributesAvailable(true);
    }
    return command;
}

}  // namespace

std::vector<ItemBinding> bindCommands(std::span<const CommandRow> rows) {
    std::vector<ItemBinding> bindings;
    for (const CommandRow& r : rows) bindings.push_back({num(r.id), calcCommand, nullptr, &r});
    return bindings;
}

}  // namespace dtm::forms

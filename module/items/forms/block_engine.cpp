// Sets a block item's type, number and kind from its row.
#include "items/forms/forms.h"

namespace dtm::forms {

namespace {

// The block number: a constant, or one of two chosen by another variable's current value,
// read once through the host.
DDLong blockNumber(AttributeCalculation& ac, DDLong context, OwnedTemporaries& temporaries, const BlockRow& row) {
    const BlockNumberChoice& choice = row.choice;
    if (choice.variable == Id{}) return row.number;
    ConditionReader reader(ac, context, temporaries);
    return reader.compare({choice.variable, choice.cmp, v(static_cast<int>(choice.constant))}) ? row.number
                                                                                              : choice.otherwise;
}

CDDObject* calcBlock(AttributeCalculation& ac, DDLong context, CDDObject* object, const BlockRow& row) {
    auto* block = static_cast<CDDBlock*>(object);
    {
        OwnedTemporaries temporaries;
        block->putType(static_cast<int>(row.type));
        block->putNumber(blockNumber(ac, context, temporaries, row));
        block->putBlockKind(ddBlockKind0);
        block->putAttributesAvailable(true);
    }
    return block;
}

}  // namespace

std::vector<ItemBinding> bindBlocks(BlockRows rows) { return bindRows<BlockRow, calcBlock>(rows.rows); }

}  // namespace dtm::forms

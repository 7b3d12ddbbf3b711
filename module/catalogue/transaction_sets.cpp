// The command transaction sets: for every command, the host learns which variables its
// transaction 0 sends (request) and receives (reply) without calculating the command.
#include "catalogue/command_table.h"
#include "frame/attribute_calculation.h"

namespace dtm {

namespace {

void handOver(const AttributeCalculation& ac, const commands::Command& row) {
    const CDDTransactionRef transaction(0, ac.definition(row.id));
    CDDDefinitionSet request, reply;
    CDDDefinitionSet& filled = row.read() ? reply : request;
    filled.reserve(row.dataItems().size());
    // Constants carry no variable; a variable that two data items take stands twice.
    for (const commands::DataItem& d : row.dataItems())
        if (!d.constant) filled.Insert(ac.definition(d.variable));
    // Both sets go over, the empty one too; the container copies what it keeps.
    ac.container().putTransactionRequestSet(transaction, &request);
    ac.stillBuilding();
    ac.container().putTransactionReplySet(transaction, &reply);
    ac.stillBuilding();
}

}  // namespace

void AttributeCalculation::registerTransactionSets() {
    for (const commands::Command& row : commands::table()) handOver(*this, row);
}

}  // namespace dtm

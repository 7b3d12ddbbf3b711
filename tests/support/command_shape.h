// The shape every calculated command's transactions take.
#pragma once

#include <gtest/gtest.h>

#include "dd/objects.h"

namespace testsupport {

// One transaction, number 0, with both lists present and the list that the operation does
// not fill (a read's request, a write's reply) empty. Returns the filled list; nullptr after
// a failure.
inline const CDDDataItemList* filledList(const CDDCommand& command) {
    const CDDTransactionSet* set = command.getTransactionSet();
    EXPECT_NE(set, nullptr);
    if (!set || set->items().size() != 1u) {
        ADD_FAILURE() << "expected one transaction";
        return nullptr;
    }
    const CDDTransaction& transaction = set->items()[0];
    EXPECT_EQ(transaction.getNumber(), 0);
    const CDDDataItemList* request = transaction.getRequest();
    const CDDDataItemList* reply = transaction.getReply();
    if (!request || !reply) {
        ADD_FAILURE() << "expected a request list and a reply list";
        return nullptr;
    }
    const bool read = command.operation() == ddCommandOperationTypeRead;
    EXPECT_TRUE((read ? request : reply)->items().empty());
    return read ? reply : request;
}

}  // namespace testsupport

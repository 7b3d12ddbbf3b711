// Ownership as item functions and hosts rely on it: set... takes a heap object, put... and
// Add copy, and every copy is deep, so a host's copy of a prototype lives on its own.
#include <gtest/gtest.h>

#include <memory>

#include "dd/objects.h"

namespace {

// Definitions made up for the library alone; no catalogue is involved.
const CDDDefinition kVariable(1, CStrPP("a_variable"), ddObjectKindVariable);
const CDDDefinition kMethod(2, CStrPP("a_method"), ddObjectKindMethod);
const CDDDefinition kMenu(3, CStrPP("a_menu"), ddObjectKindMenu);
const CDDDefinition kCommand(4, CStrPP("a_command"), ddObjectKindCommand);

// Returns a heap list holding one copy of d; every caller hands it straight to a set... function,
// and the object it is set on deletes it, so the test never deletes it itself.
CDDDefinitionList* actionList(const CDDDefinition& d) {
    auto* list = new CDDDefinitionList;
    list->Add(d);
    return list;
}

// The original owns a float type of size 4 with one enumerator and a post-edit list naming
// kMethod; every check after the reset reads only the clone, so a part the two shared would be
// read after it was freed.
TEST(Ownership, CloneOfAVariableIsIndependent) {
    auto original = std::make_unique<CDDVariable>(kVariable);
    auto* type = new CDDType(ddVariableTypeFloat);
    type->putSize(4);
    type->getEnumeratorSet()->Add(CDDEnumerator());
    original->setTypeInfo(type);
    original->setPostEditActions(actionList(kMethod));
    original->getClass()->putClassInfo(ddVariableClassTypeContained, true);
    original->putLabel(CStrPP("a label"));

    // clone() returns a base pointer that the unique_ptr now owns; the dynamic_cast checks that
    // the copy is still a CDDVariable before any field is read.
    std::unique_ptr<CDDObject> clone(original->clone());
    auto* copy = dynamic_cast<CDDVariable*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // Different addresses for the type and the action list show that they were copied rather than
    // shared.
    EXPECT_NE(copy->getTypeInfo(), original->getTypeInfo());
    EXPECT_NE(copy->actions(CDDVariable::PostEdit), original->actions(CDDVariable::PostEdit));

    // Change and replace everything on the original, then drop it.
    original->getTypeInfo()->putSize(8);
    original->getTypeInfo()->getEnumeratorSet()->Add(CDDEnumerator());
    original->setTypeInfo(new CDDType(ddVariableTypeInteger));  // deletes the first type
    original->setPostEditActions(actionList(kVariable));         // deletes the first list
    original->getClass()->putClassInfo(ddVariableClassTypeContained, false);
    original->putLabel(CStrPP("changed"));
    // Destroying the original frees every part it still owns, including the integer type and the
    // kVariable list set just above.
    original.reset();

    ASSERT_NE(copy->getTypeInfo(), nullptr);
    EXPECT_EQ(copy->getTypeInfo()->getCode(), ddVariableTypeFloat);
    EXPECT_EQ(copy->getTypeInfo()->size(), 4);
    EXPECT_EQ(copy->getTypeInfo()->enumerators().items().size(), 1u);
    ASSERT_NE(copy->actions(CDDVariable::PostEdit), nullptr);
    ASSERT_EQ(copy->actions(CDDVariable::PostEdit)->items().size(), 1u);
    EXPECT_EQ(copy->actions(CDDVariable::PostEdit)->items()[0].getID(), kMethod.getID());
    // The contained bit was cleared on the original, so true here shows the class bits were copied
    // as a value.
    EXPECT_TRUE(copy->classBits().getBit(ddVariableClassTypeContained));
    EXPECT_EQ(copy->label()->str(), "a label");
    EXPECT_EQ(copy->getcDefinition()->getName().str(), "a_variable");
}

// The item list and the pre-read actions are both heap parts that setMenuItems and
// setPreReadActions take; the clone must copy both.
TEST(Ownership, CloneOfAMenuKeepsItsOwnItems) {
    auto original = std::make_unique<CDDMenu>(kMenu);
    auto* items = new CDDMenuItemList;
    items->Add(CDDMenuItem(kVariable));
    original->setMenuItems(items);
    original->setPreReadActions(actionList(kMethod));

    std::unique_ptr<CDDObject> clone(original->clone());
    // A second item is added through the original's list before that list is replaced; the copy's
    // count must stay at 1.
    original->getMenuItems()->Add(CDDMenuItem(kMethod));
    original->setMenuItems(new CDDMenuItemList);
    original.reset();

    const auto* copy = dynamic_cast<const CDDMenu*>(clone.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->getMenuItems(), nullptr);
    ASSERT_EQ(copy->getMenuItems()->items().size(), 1u);
    EXPECT_EQ(copy->getMenuItems()->items()[0].definition()->getID(), kVariable.getID());
    ASSERT_NE(copy->actions(CDDMenu::PreRead), nullptr);
    EXPECT_EQ(copy->actions(CDDMenu::PreRead)->items().size(), 1u);
}

TEST(Ownership, PutAndAddCopyTheirArgument) {
    CDDVariable variable(kVariable);
    CStrPP label("label");
    variable.putLabel(label);
    // The local label grows after putLabel, yet the variable must still read "label", so putLabel
    // stored its own text.
    label.AddStr(" changed");
    EXPECT_EQ(variable.label()->str(), "label");

    CDDMenuItemList list;
    CDDMenuItem item(kVariable);
    item.putDescription(CStrPP("first"));
    list.Add(item);
    item.putDescription(CStrPP("second"));
    EXPECT_EQ(list.items()[0].description()->str(), "first");

    CDDDefinitionSet set;
    CDDDefinition def(kVariable);
    set.Insert(def);
    // Assigning to def after Insert must not reach the set's entry, which still carries
    // kVariable's ID.
    def = kMenu;
    EXPECT_EQ(set.items()[0].getID(), kVariable.getID());
}

TEST(Ownership, DeletingThroughTheBaseFreesEverythingOwned) {
    // The sanitizer build reports a leak or double free here if a part is not owned exactly once.
    std::unique_ptr<CDDPersistent> command(new CDDCommand(kCommand));
    auto* c = static_cast<CDDCommand*>(command.get());
    c->setSlot(new CDDSlot(1));
    // The second setSlot replaces the first, and the command releases slot 1; the check below
    // expects only slot 2.
    c->setSlot(new CDDSlot(2));
    c->setIndex(new CDDIndex(16));
    auto* transactions = new CDDTransactionSet;
    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    transaction.setReply(new CDDDataItemList);
    // Insert copies the transaction with its request and reply lists; the local transaction frees
    // its own pair at scope end and the set frees its pair when the command is deleted, so each
    // list is freed once.
    transactions->Insert(transaction);
    c->setTransactionSet(transactions);
    EXPECT_EQ(c->slot()->getValue(), 2);
    EXPECT_EQ(c->getTransactionSet()->items().size(), 1u);
    // A request pointer that differs from the local one shows that the copy in the set has its own
    // list.
    EXPECT_NE(c->getTransactionSet()->items()[0].getRequest(), transaction.getRequest());
}

}  // namespace

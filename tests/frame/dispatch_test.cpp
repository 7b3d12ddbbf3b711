// Dispatch of calculate, validity and execute requests by item id, and the one failure
// report the module sends to the host's log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame_support.h"

namespace {

using dtm::Id;
using dtm::ItemKind;
using dtm::num;
using frametest::catalogueDefinition;
using frametest::kContext;
using testsupport::logged;

const std::string kPrefix = ":   0,  0 : ";

class Dispatch : public frametest::SharedModuleTest {};

// ---- calculate ----

struct Outcome {
    bool sameObject;
    bool available;
};

// One calculate entry: an object of the entry's class, passed in with its attributes marked
// available, so that a callback shows by clearing the mark.
template <class Object, class Param = Object, bool kMarked = true, class... Extra>
Outcome callEntry(AttributeCalculationBase& module, const CDDDefinition& def, Extra... extra) {
    Object object(def, extra...);
    object.putAttributesAvailable(kMarked);
    Param* passed = &object;
    const auto* result = module.calculateAttributes(kContext, passed);
    return {result == passed, object.getAttributesAvailable()};
}

using EntryCall = Outcome (*)(AttributeCalculationBase&, const CDDDefinition&);

Outcome callBlockEntry(AttributeCalculationBase& module, const CDDDefinition& def) {
    return callEntry<CDDBlock>(module, def, ddBlockKind0);
}

// The same, with the object passed in marked unavailable, so that a callback shows by setting it.
template <class Object>
Outcome callUnmarked(AttributeCalculationBase& module, const CDDDefinition& def) {
    return callEntry<Object, Object, false>(module, def);
}

Outcome callBlockUnmarked(AttributeCalculationBase& module, const CDDDefinition& def) {
    return callEntry<CDDBlock, CDDBlock, false>(module, def, ddBlockKind0);
}

struct Entry {
    const char* name;
    EntryCall call;
};

// All eighteen entries, each with an object of its own class.
const Entry kEntries[] = {
    {"Variable", callEntry<CDDVariable>},
    {"Command", callEntry<CDDCommand>},
    {"Menu", callEntry<CDDMenu>},
    {"EditDisplay", callEntry<CDDEditDisplay>},
    {"Method", callEntry<CDDMethod>},
    {"Refresh", callEntry<CDDRefresh>},
    {"Unit", callEntry<CDDUnit>},
    {"WriteAsOne", callEntry<CDDWriteAsOne>},
    {"Array", callEntry<CDDArray>},
    {"Collection", callEntry<CDDCollection>},
    {"ItemArray", callEntry<CDDItemArray>},
    {"Connection", callEntry<CDDConnection>},
    {"Block", callBlockEntry},
    {"Record", callEntry<CDDRecord>},
    {"VariableList", callEntry<CDDVariableList>},
    {"ResponseCodes", callEntry<CDDResponseCodes>},
    {"Object", callEntry<CDDVariable, CDDObject>},
    {"Persistent", callEntry<CDDVariable, CDDPersistent>},
};

TEST_F(Dispatch, IdsOutsideTheCatalogueComeBackUnchangedThroughEveryEntry) {
    for (DDLong id : {-1, -2147483647 - 1, 0, 2820, 100000}) {
        const CDDDefinition def(id, CStrPP("outside"), ddObjectKindVariable);
        for (const Entry& e : kEntries) {
            const Outcome o = e.call(module(), def);
            EXPECT_TRUE(o.sameObject) << e.name << " " << id;
            EXPECT_TRUE(o.available) << e.name << " " << id;
        }
    }
    EXPECT_TRUE(host().transcript.empty());
}

TEST_F(Dispatch, ObjectsThatAreNoItemComeBackUnchanged) {
    CDDCommonVariant value(1);
    CStrPP text("x");
    EXPECT_EQ(module().calculateAttributes(kContext, static_cast<CDDPersistent*>(&value)), &value);
    EXPECT_EQ(module().calculateAttributes(kContext, static_cast<CDDPersistent*>(&text)), &text);
    EXPECT_TRUE(host().transcript.empty());
}

// A host that hands in an object of another class than its item's is answered like an unknown
// id: the item's description cannot be applied to it.
TEST_F(Dispatch, ObjectsOfAnotherClassThanTheirItemComeBackUnchanged) {
    CDDMenu menu(catalogueDefinition(Id::trans1_calibration_factor));
    CDDVariable variable(catalogueDefinition(Id::read__TRV__software_rev));
    CDDCommand command(catalogueDefinition(Id::Menu_File));
    CDDVariable method(catalogueDefinition(Id::std_Save));
    EXPECT_EQ(module().calculateAttributes(kContext, &menu), &menu);
    EXPECT_EQ(module().calculateAttributes(kContext, &variable), &variable);
    EXPECT_EQ(module().calculateAttributes(kContext, &command), &command);
    EXPECT_EQ(module().calculateAttributes(kContext, &method), &method);
    for (const CDDObject* o : std::initializer_list<const CDDObject*>{&menu, &variable, &command, &method})
        EXPECT_FALSE(o->getAttributesAvailable()) << o->getDefinition().getName().str();
    EXPECT_FALSE(menu.label().has_value());
    EXPECT_FALSE(variable.label().has_value());
    EXPECT_TRUE(host().transcript.empty());
}

// The generic entries check the object's class themselves; an object of the item's class, or of
// a host's own class derived from it, is calculated through them as through its own entry.
TEST_F(Dispatch, ObjectsOfTheItemsClassAreCalculatedThroughEveryEntryThatTakesThem) {
    struct HostMenu : CDDMenu {
        using CDDMenu::CDDMenu;
    };
    const CDDDefinition variable = catalogueDefinition(Id::trans1_calibration_factor);
    const CDDDefinition menu = catalogueDefinition(Id::Menu_File);
    const Outcome outcomes[] = {
        callEntry<CDDVariable, CDDObject, false>(module(), variable),
        callEntry<CDDVariable, CDDPersistent, false>(module(), variable),
        callEntry<CDDMenu, CDDObject, false>(module(), menu),
        callEntry<HostMenu, CDDMenu, false>(module(), menu),
    };
    for (const Outcome& o : outcomes) {
        EXPECT_TRUE(o.sameObject);
        EXPECT_TRUE(o.available);
    }
    CDDMenu own(menu), generic(menu);
    module().calculateAttributes(kContext, &own);
    module().calculateAttributes(kContext, static_cast<CDDObject*>(&generic));
    ASSERT_TRUE(own.label().has_value());
    EXPECT_EQ(generic.label(), own.label());
    ASSERT_NE(own.getMenuItems(), nullptr);
    ASSERT_NE(generic.getMenuItems(), nullptr);
    EXPECT_EQ(generic.getMenuItems()->items().size(), own.getMenuItems()->items().size());
}

// Every item of the catalogue is bound: calculated through its kind's entry it comes back as the
// same object with its attributes available, and every method has a procedure to run.
TEST_F(Dispatch, EveryItemIsCalculatedAndEveryMethodRuns) {
    struct Case {
        ItemKind kind;
        EntryCall call;
    };
    const Case cases[] = {
        {ItemKind::Variable, callUnmarked<CDDVariable>},
        {ItemKind::Command, callUnmarked<CDDCommand>},
        {ItemKind::Menu, callUnmarked<CDDMenu>},
        {ItemKind::Method, callUnmarked<CDDMethod>},
        {ItemKind::Collection, callUnmarked<CDDCollection>},
        {ItemKind::Unit, callUnmarked<CDDUnit>},
        {ItemKind::Refresh, callUnmarked<CDDRefresh>},
        {ItemKind::Block, callBlockUnmarked},
    };
    std::size_t items = 0;
    for (const dtm::ItemRow& row : dtm::kItems) {
        if (!row.id) continue;
        ++items;
        const auto c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& k) { return k.kind == row.kind; });
        ASSERT_NE(c, std::end(cases)) << row.name;
        const dtm::ItemBinding& b = ac().binding(row.id);
        EXPECT_NE(b.calc, nullptr) << row.name;
        EXPECT_EQ(b.exec != nullptr, row.kind == ItemKind::Method) << row.name;
        const Outcome o = c->call(module(), *ac().definitionAt(row.id));
        EXPECT_TRUE(o.sameObject) << row.name;
        EXPECT_TRUE(o.available) << row.name;
    }
    EXPECT_EQ(items, 2819u);
}

// The entries differ only in the class the host passes; the same object gives the same answer.
TEST_F(Dispatch, EntriesAnswerAlikeForOneObject) {
    const CDDDefinition& def = *ac().definitionAt(num(Id::trans1_calibration_factor));
    for (EntryCall call : {EntryCall{callUnmarked<CDDVariable>}, EntryCall{callEntry<CDDVariable, CDDObject, false>},
                           EntryCall{callEntry<CDDVariable, CDDPersistent, false>}}) {
        const Outcome o = call(module(), def);
        EXPECT_TRUE(o.sameObject);
        EXPECT_TRUE(o.available);
    }
}

// ---- execute ----

TEST_F(Dispatch, ExecuteWithNegativeIdAnswersMinusOneSilently) {
    for (DDLong id : {-1, -5, -2147483647 - 1}) {
        CDDMethod method(CDDDefinition(id, CStrPP("negative"), ddObjectKindMethod));
        EXPECT_EQ(module().executeMethod(kContext, &method, 7, true), -1);
    }
    EXPECT_TRUE(host().transcript.empty());
}

TEST_F(Dispatch, ExecuteOfNoMethodIdReportsOnce) {
    const CDDDefinition defs[] = {
        catalogueDefinition(Id::__TRV__phys_software_rev),  // a variable
        catalogueDefinition(Id::Menu_File),                 // a menu between two method ids
        CDDDefinition(0, CStrPP("zero"), ddObjectKindMethod),
        CDDDefinition(2820, CStrPP("beyond"), ddObjectKindMethod),
    };
    for (const CDDDefinition& def : defs) {
        host().transcript.clear();
        CDDMethod method(def);
        EXPECT_EQ(module().executeMethod(kContext, &method, 0, false), -1);
        EXPECT_EQ(host().transcript, logged(kPrefix + "illegal method ID (execute)")) << def.getID();
    }
}

// The lowest and the highest method each reach their own procedure, which sees the
// request's context and call argument; the procedure's result comes back unchanged.
TEST_F(Dispatch, ExecuteRunsTheMethodsOwnProcedure) {
    std::vector<DDLong> built;
    for (const dtm::ItemRow& row : dtm::kItems)
        if (row.kind == ItemKind::Method) built.push_back(row.id);
    for (DDLong id : {built.front(), built.back()}) {
        host().transcript.clear();
        CDDMethod method(*ac().definitionAt(id));
        const DDLong result = module().executeMethod(kContext, &method, 77, false);
        const auto& calls = host().transcript;
        const std::string name = ac().definitionAt(id)->getName().str();
        ASSERT_FALSE(calls.empty()) << name;
        EXPECT_NE(std::find(calls.begin(), calls.end(), refhost::Call{"createMethodServices", std::to_string(kContext)}),
                  calls.end())
            << name;
        const auto begin = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == "beginMethod"; });
        ASSERT_NE(begin, calls.end()) << name;
        EXPECT_EQ(begin->detail, name + " context=" + std::to_string(kContext) + " argument=77");
        EXPECT_EQ(calls.back(), (refhost::Call{"endMethod", std::to_string(result)})) << name;
    }
}

// ---- validity ----

using ValidityCall = bool (*)(AttributeCalculationBase&, const CDDDefinition&);

template <class Object, bool (AttributeCalculationBase::*Op)(DDLong, Object*)>
bool askValidity(AttributeCalculationBase& module, const CDDDefinition& def) {
    Object object(def);
    return (module.*Op)(kContext, &object);
}

struct ValidityOp {
    const char* name;
    ValidityCall call;
    const char* message;
    Id otherKind;  // an item of another kind, which this operation rejects
};

const ValidityOp kValidityOps[] = {
    {"Variable", askValidity<CDDVariable, &AttributeCalculationBase::calcVariableValidity>,
     "illegal object ID (calculate Variable validity) for object ", Id::Menu_File},
    {"Method", askValidity<CDDMethod, &AttributeCalculationBase::calcMethodValidity>,
     "illegal object ID (calculate Method validity) for object ", Id::__TRV__phys_software_rev},
    {"Menu", askValidity<CDDMenu, &AttributeCalculationBase::calcMenuValidity>,
     "illegal object ID (calculate Menu validity) for object ", Id::read__TRV__software_rev},
};

TEST_F(Dispatch, ValidityOfAnotherKindReportsWithTheItemName) {
    for (const ValidityOp& op : kValidityOps) {
        host().transcript.clear();
        EXPECT_FALSE(op.call(module(), catalogueDefinition(op.otherKind))) << op.name;
        EXPECT_EQ(host().transcript, logged(kPrefix + op.message + std::string(dtm::itemName(op.otherKind))));
    }
}

TEST_F(Dispatch, ValidityOutsideTheCatalogueReportsWithTheGivenName) {
    for (const ValidityOp& op : kValidityOps) {
        for (DDLong id : {0, 2820}) {
            host().transcript.clear();
            EXPECT_FALSE(op.call(module(), CDDDefinition(id, CStrPP("no_such_item"), ddObjectKindVariable)));
            EXPECT_EQ(host().transcript, logged(kPrefix + op.message + "no_such_item")) << op.name << " " << id;
        }
    }
}

TEST_F(Dispatch, ValidityWithNegativeIdIsFalseSilently) {
    for (const ValidityOp& op : kValidityOps)
        EXPECT_FALSE(op.call(module(), CDDDefinition(-1, CStrPP("negative"), ddObjectKindVariable))) << op.name;
    EXPECT_TRUE(host().transcript.empty());
}

}  // namespace

namespace {

// A subsystem that bound another's item, or the same item twice, would silently replace it.
TEST(Bindings, EachItemIsBoundOnceWithTheRightPieces) {
    std::vector<int> seen(dtm::kTableSize, 0);
    for (const dtm::ItemBinding& b : dtm::allBindings()) {
        ASSERT_TRUE(dtm::isItemId(b.id)) << b.id;
        EXPECT_EQ(++seen[static_cast<std::size_t>(b.id)], 1) << dtm::kItems[b.id].name << " is bound twice";
        EXPECT_NE(b.calc, nullptr) << dtm::kItems[b.id].name;
        EXPECT_NE(b.row, nullptr) << dtm::kItems[b.id].name;
        // Only methods run, and every method can be run.
        EXPECT_EQ(b.exec != nullptr, dtm::itemKind(b.id) == dtm::ItemKind::Method) << dtm::kItems[b.id].name;
    }
}

}  // namespace

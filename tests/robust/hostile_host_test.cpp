// The module against a host that breaks its contract: null answers and arguments, a build the
// host makes fail, a host that detaches itself inside a callback, and method services that throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "built_module.h"
#include "host_objects.h"
#include "hostile_host.h"
#include "items/forms/forms.h"
#include "render_json.h"
#include "test_names.h"

extern "C" void GetAttributeCalcDataCategory(const std::uint16_t** table, DDLong* count);

namespace {

using dtm::Id;
using dtm::ItemKind;
using robust::Fault;
using robust::HostileHost;
using robust::Throw;
using Module = testsupport::BuiltModule<HostileHost>;

constexpr DDLong kContext = 3;
constexpr std::size_t kItemCount = 2819;

std::vector<std::string> opsOf(const std::vector<refhost::Call>& calls) {
    std::vector<std::string> ops;
    for (const refhost::Call& c : calls) ops.push_back(c.op);
    return ops;
}

template <class C>
using LibraryClass = C;

// An object of the kind's class, or of Class<kind's class> (a host's own class derived from it).
template <template <class> class Class = LibraryClass>
std::unique_ptr<CDDObject> objectOf(ItemKind kind, const CDDDefinition& d) {
    return dtm::withClassOf(kind, [&]<class C>(C*) -> std::unique_ptr<CDDObject> {
        return std::make_unique<Class<C>>(testsupport::libraryObject<C>(d));
    });
}

bool validityOf(AttributeCalculationBase& module, ItemKind kind, CDDObject* object) {
    switch (kind) {
    case ItemKind::Variable: return module.calcVariableValidity(kContext, static_cast<CDDVariable*>(object));
    case ItemKind::Menu: return module.calcMenuValidity(kContext, static_cast<CDDMenu*>(object));
    default: return module.calcMethodValidity(kContext, static_cast<CDDMethod*>(object));
    }
}

// A module whose host plays one fault per request; the host is attached anew before each.
class Hostile : public testing::Test {
protected:
    void SetUp() override { m_.host.module = &m_.ac; }

    HostileHost& arm(Fault fault) {
        m_.ac.attachHost(&m_.host);
        m_.host.arm(fault);
        return m_.host;
    }
    const CDDDefinition& def(Id id) const { return m_.ac.definition(id); }

    Module m_;
};

// ---- null arguments and objects without a definition ----

TEST_F(Hostile, NullObjectsAnswerLikeAFailedRequest) {
    arm(Fault::None);
    AttributeCalculationBase& module = m_.ac;
    EXPECT_EQ(module.calculateAttributes(kContext, static_cast<CDDVariable*>(nullptr)), nullptr);
    EXPECT_EQ(module.calculateAttributes(kContext, static_cast<CDDCommand*>(nullptr)), nullptr);
    EXPECT_EQ(module.calculateAttributes(kContext, static_cast<CDDObject*>(nullptr)), nullptr);
    EXPECT_EQ(module.calculateAttributes(kContext, static_cast<CDDPersistent*>(nullptr)), nullptr);
    EXPECT_FALSE(module.calcVariableValidity(kContext, nullptr));
    EXPECT_FALSE(module.calcMenuValidity(kContext, nullptr));
    EXPECT_FALSE(module.calcMethodValidity(kContext, nullptr));
    EXPECT_EQ(module.executeMethod(kContext, nullptr, 0, false), -1);
    EXPECT_TRUE(m_.host.transcript.empty());
}

TEST(HostileExports, DataCategoryAnswersWhatWasAskedFor) {
    GetAttributeCalcDataCategory(nullptr, nullptr);
    DDLong count = 0;
    GetAttributeCalcDataCategory(nullptr, &count);
    EXPECT_EQ(count, static_cast<DDLong>(kItemCount + 1));
    const std::uint16_t* table = nullptr;
    GetAttributeCalcDataCategory(&table, nullptr);
    EXPECT_NE(table, nullptr);
}

// Library objects whose definition is missing, always or from the second time it is asked for.
template <class Base>
class Undefined : public Base {
public:
    Undefined(const CDDDefinition& d, int answers) : Base(d), answers_(answers) {}
    const CDDDefinition* getcDefinition() const override { return answers_-- > 0 ? Base::getcDefinition() : nullptr; }

private:
    mutable int answers_;
};

TEST_F(Hostile, ObjectsWithoutDefinitionAnswerLikeAFailedRequest) {
    arm(Fault::None);
    Undefined<CDDVariable> variable(def(Id::trans1_calibration_factor), 0);
    variable.putAttributesAvailable(true);
    EXPECT_EQ(m_.ac.calculateAttributes(kContext, &variable), &variable);
    EXPECT_TRUE(variable.getAttributesAvailable());
    EXPECT_FALSE(m_.ac.calcVariableValidity(kContext, &variable));
    Undefined<CDDMenu> menu(def(Id::Page_display_trans1), 0);
    EXPECT_FALSE(m_.ac.calcMenuValidity(kContext, &menu));
    Undefined<CDDMethod> method(def(Id::std_Save), 0);
    EXPECT_FALSE(m_.ac.calcMethodValidity(kContext, &method));
    EXPECT_EQ(m_.ac.executeMethod(kContext, &method, 0, false), -1);
    EXPECT_TRUE(m_.host.transcript.empty());
}

// The failure report names the object through its definition asked again.
TEST_F(Hostile, DefinitionGoneWhenAskedAgainIsReportedWithoutName) {
    arm(Fault::None);
    Undefined<CDDMenu> menu(def(Id::trans1_calibration_factor), 1);
    EXPECT_FALSE(m_.ac.calcMenuValidity(kContext, &menu));
    EXPECT_EQ(m_.host.log, (std::vector<std::string>{":   0,  0 : illegal object ID (calculate Menu validity) for object "}));
}

// The procedures that read their definition's named parameters ask for the definition again;
// gone by then, it fails the request like any other null answer, asking the host nothing.
TEST_F(Hostile, DefinitionGoneLaterFailsTheRequest) {
    for (Id id : {Id::method_integer_sync, Id::method_integer_sync_fx, Id::method_float_sync}) {
        for (int answers : {1, 2}) {
            arm(Fault::None);
            Undefined<CDDMethod> method(def(id), answers);
            EXPECT_EQ(m_.ac.executeMethod(kContext, &method, 0, false), -1) << dtm::itemName(id) << " " << answers;
            EXPECT_TRUE(m_.host.transcript.empty()) << dtm::itemName(id) << " " << answers;
        }
    }
}

// Every request for every method whose object loses its definition at some ask: the module
// survives, and a run that began ends.
TEST_F(Hostile, EveryMethodRequestSurvivesADefinitionThatGoes) {
    for (const dtm::ItemRow& row : dtm::kItems) {
        if (!row.id || row.kind != ItemKind::Method) continue;
        for (int answers = 1; answers <= 3; ++answers) {
            arm(Fault::None);
            Undefined<CDDMethod> calculated(*m_.ac.definitionAt(row.id), answers);
            m_.ac.calculateAttributes(kContext, &calculated);
            Undefined<CDDMethod> valid(*m_.ac.definitionAt(row.id), answers);
            m_.ac.calcMethodValidity(kContext, &valid);
            Undefined<CDDMethod> run(*m_.ac.definitionAt(row.id), answers);
            const DDLong result = m_.ac.executeMethod(kContext, &run, 0, false);
            const auto calls = opsOf(m_.host.transcript);
            if (std::count(calls.begin(), calls.end(), "beginMethod")) {
                EXPECT_EQ(calls.back(), "endMethod") << row.name << " " << answers;
            } else {
                EXPECT_EQ(result, -1) << row.name << " " << answers;
            }
            EXPECT_EQ(m_.host.servicesAlive, 0);
        }
    }
}

// ---- objects of another class than their item's, handed in through the item's entry ----

// A host that picks the entry by the definition's kind casts whatever object it holds. Every
// item class of the library begins with its CDDObject, so the cast keeps the address.
template <class C>
C* castByHost(CDDObject* object) {
    if constexpr (std::is_base_of_v<C, CDDObject>)
        return object;
    else
        return reinterpret_cast<C*>(object);
}

// One typed entry's answer: a calculate entry's is whether the object came back.
using EntryCall = DDLong (*)(AttributeCalculationBase&, CDDObject*);

template <class C>
DDLong calculateAs(AttributeCalculationBase& module, CDDObject* object) {
    C* passed = castByHost<C>(object);
    return module.calculateAttributes(kContext, passed) == passed;
}
DDLong variableValidity(AttributeCalculationBase& module, CDDObject* object) {
    return module.calcVariableValidity(kContext, castByHost<CDDVariable>(object));
}
DDLong menuValidity(AttributeCalculationBase& module, CDDObject* object) {
    return module.calcMenuValidity(kContext, castByHost<CDDMenu>(object));
}
DDLong methodValidity(AttributeCalculationBase& module, CDDObject* object) {
    return module.calcMethodValidity(kContext, castByHost<CDDMethod>(object));
}
DDLong execute(AttributeCalculationBase& module, CDDObject* object) {
    return module.executeMethod(kContext, castByHost<CDDMethod>(object), 0, false);
}

struct EntryCase {
    const char* name;
    Id item;  // of the entry's kind
    EntryCall call;
    DDLong refused;                // the answer to an item of another kind
    std::vector<std::string> log;  // the report of an item of another kind, if any
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class HostileEntry : public Hostile, public testing::WithParamInterface<EntryCase> {
protected:
    struct Answer {
        DDLong answer;
        bool available;
        std::vector<refhost::Call> transcript;
        std::vector<std::string> log;
    };
    Answer ask(CDDObject* object) {
        HostileHost& host = arm(Fault::None);
        host.log.clear();
        const DDLong answer = GetParam().call(m_.ac, object);
        return {answer, object->getAttributesAvailable(), host.transcript, host.log};
    }
    ItemKind ownKind() const { return dtm::itemKind(dtm::num(GetParam().item)); }
    // The answer to the entry's own class for an item of another kind, named as this item so
    // that a report reads alike.
    Answer refusedAnswer() {
        const CDDDefinition& other =
            def(ownKind() == ItemKind::Variable ? Id::Page_display_trans1 : Id::trans1_calibration_factor);
        const CDDDefinition otherKind(other.getID(), def(GetParam().item).getName(), other.getKind());
        return ask(objectOf(ownKind(), otherKind).get());
    }
    static std::vector<ItemKind> kindsBut(ItemKind own) {
        std::vector<ItemKind> kinds;
        for (ItemKind kind : {ItemKind::Block, ItemKind::Variable, ItemKind::Command, ItemKind::Menu, ItemKind::Method,
                              ItemKind::Collection, ItemKind::Unit, ItemKind::Refresh})
            if (kind != own) kinds.push_back(kind);
        return kinds;
    }
};

// The item's description cannot be applied to an object of another class: it is refused as an
// item of another kind is, and nothing is written into it.
TEST_P(HostileEntry, RefusesAnObjectOfAnotherClassAsAnItemOfAnotherKind) {
    const EntryCase& c = GetParam();
    const Answer wrongKind = refusedAnswer();
    EXPECT_EQ(wrongKind.answer, c.refused);
    EXPECT_EQ(wrongKind.log, c.log);

    std::vector<std::unique_ptr<CDDObject>> foreign;
    for (ItemKind kind : kindsBut(ownKind())) foreign.push_back(objectOf(kind, def(c.item)));
    foreign.push_back(std::make_unique<CDDRecord>(def(c.item)));  // the class of no item
    for (const std::unique_ptr<CDDObject>& object : foreign) {
        const dtmhost::Json untouched = dtmhost::itemJson(*object);
        const Answer a = ask(object.get());
        const std::string as = typeid(*object).name();
        EXPECT_EQ(a.answer, wrongKind.answer) << as;
        EXPECT_FALSE(a.available) << as;
        EXPECT_EQ(dtmhost::itemJson(*object), untouched) << as;
        EXPECT_EQ(a.transcript, wrongKind.transcript) << as;
        EXPECT_EQ(a.log, wrongKind.log) << as;
    }
}

// A host's object with a part of the item's class beside the part handed over: the item's class
// is found in the whole object, but the part handed over is of another class, and is refused.
// Neither part is written.
TEST_P(HostileEntry, RefusesThePartOfAnotherClassOfAnObjectOfTwoClasses) {
    const Answer wrongKind = refusedAnswer();
    for (ItemKind handed : kindsBut(ownKind())) {
        const std::unique_ptr<CDDObject> object = testsupport::twoPartObject(handed, ownKind(), def(GetParam().item));
        const CDDObject& itemsPart = testsupport::partOf(ownKind(), *object);
        ASSERT_NE(&itemsPart, object.get());
        const dtmhost::Json untouched = dtmhost::itemJson(*object), itemsPartUntouched = dtmhost::itemJson(itemsPart);
        const Answer a = ask(object.get());
        const std::string as = typeid(*object).name();
        EXPECT_EQ(a.answer, wrongKind.answer) << as;
        EXPECT_FALSE(a.available) << as;
        EXPECT_EQ(dtmhost::itemJson(*object), untouched) << as;
        EXPECT_EQ(dtmhost::itemJson(itemsPart), itemsPartUntouched) << as;
        EXPECT_EQ(a.transcript, wrongKind.transcript) << as;
        EXPECT_EQ(a.log, wrongKind.log) << as;
    }
}

template <class Base>
class HostClass : public Base {
public:
    explicit HostClass(Base object) : Base(std::move(object)) {}
    int hostsOwn = 0;
};

// A host's own class derived from the item's class is served as the library's class is, also
// where it holds a part of another item class beside, which is left as it was.
TEST_P(HostileEntry, ServesAHostClassDerivedFromTheItemsClass) {
    const ItemKind kind = ownKind();
    const Answer library = ask(objectOf(kind, def(GetParam().item)).get());
    EXPECT_TRUE(library.log.empty());
    const auto servedAsLibrary = [&](const Answer& host, const std::string& as) {
        EXPECT_EQ(host.answer, library.answer) << as;
        EXPECT_EQ(host.available, library.available) << as;
        EXPECT_EQ(host.transcript, library.transcript) << as;
        EXPECT_TRUE(host.log.empty()) << as;
    };
    servedAsLibrary(ask(objectOf<HostClass>(kind, def(GetParam().item)).get()), "derived");
    for (ItemKind beside : kindsBut(kind)) {
        const std::unique_ptr<CDDObject> object = testsupport::twoPartObject(kind, beside, def(GetParam().item));
        const CDDObject& otherPart = testsupport::partOf(beside, *object);
        const dtmhost::Json untouched = dtmhost::itemJson(otherPart);
        const std::string as = typeid(*object).name();
        servedAsLibrary(ask(object.get()), as);
        EXPECT_EQ(dtmhost::itemJson(otherPart), untouched) << as;
    }
}

// A host's object with a part that is no item object (a type) beside a part of the item's class:
// handed over as the type, through the entry for any library object, it is refused, and the
// item's part is left as it was.
template <class Item>
class TypeBeside final : public CDDType, public Item {
public:
    explicit TypeBeside(const CDDDefinition& d) : CDDType(ddVariableTypeFloat), Item(testsupport::libraryObject<Item>(d)) {}
};

TEST_F(Hostile, APartThatIsNoItemObjectIsRefusedBesideAnItemsPart) {
    for (Id id : {Id::trans1_calibration_factor, Id::read__TRV__software_rev, Id::Page_display_trans1, Id::std_Save,
                  Id::func1, Id::TB_NOMINAL_SIZE_UNITS, Id::CR_1940_Tot2, Id::transducer_block_1}) {
        dtm::withClassOf(dtm::itemKind(dtm::num(id)), [&]<class C>(C*) {
            TypeBeside<C> object(def(id));
            const CDDObject& itemsPart = static_cast<C&>(object);
            const dtmhost::Json untouched = dtmhost::itemJson(itemsPart);
            HostileHost& host = arm(Fault::None);
            CDDPersistent* handed = static_cast<CDDType*>(&object);
            EXPECT_EQ(m_.ac.calculateAttributes(kContext, handed), handed);
            EXPECT_EQ(dtmhost::itemJson(itemsPart), untouched) << dtm::itemName(id);
            EXPECT_FALSE(itemsPart.getAttributesAvailable()) << dtm::itemName(id);
            EXPECT_TRUE(host.transcript.empty()) << dtm::itemName(id);
            return true;
        });
    }
}

const std::string kReport = ":   0,  0 : ";

INSTANTIATE_TEST_SUITE_P(
    Entries, HostileEntry,
    testing::Values(
        EntryCase{"Variable", Id::trans1_calibration_factor, calculateAs<CDDVariable>, 1, {}},
        EntryCase{"Command", Id::read__TRV__software_rev, calculateAs<CDDCommand>, 1, {}},
        EntryCase{"Menu", Id::Page_display_trans1, calculateAs<CDDMenu>, 1, {}},
        EntryCase{"Method", Id::std_Save, calculateAs<CDDMethod>, 1, {}},
        EntryCase{"Collection", Id::func1, calculateAs<CDDCollection>, 1, {}},
        EntryCase{"Unit", Id::TB_NOMINAL_SIZE_UNITS, calculateAs<CDDUnit>, 1, {}},
        EntryCase{"Refresh", Id::CR_1940_Tot2, calculateAs<CDDRefresh>, 1, {}},
        EntryCase{"Block", Id::transducer_block_1, calculateAs<CDDBlock>, 1, {}},
        EntryCase{"ObjectOfAMethod", Id::std_Save, calculateAs<CDDObject>, 1, {}},
        EntryCase{"ObjectOfAVariable", Id::trans1_calibration_factor, calculateAs<CDDObject>, 1, {}},
        EntryCase{"PersistentOfAMethod", Id::std_Save, calculateAs<CDDPersistent>, 1, {}},
        EntryCase{"PersistentOfAMenu", Id::Page_display_trans1, calculateAs<CDDPersistent>, 1, {}},
        EntryCase{"VariableValidity", Id::trans1_calibration_factor, variableValidity, false,
                  {kReport + "illegal object ID (calculate Variable validity) for object trans1_calibration_factor"}},
        EntryCase{"MenuValidity", Id::Page_display_trans1, menuValidity, false,
                  {kReport + "illegal object ID (calculate Menu validity) for object Page_display_trans1"}},
        EntryCase{"MethodValidity", Id::std_Save, methodValidity, false,
                  {kReport + "illegal object ID (calculate Method validity) for object std_Save"}},
        EntryCase{"Execute", Id::std_Save, execute, -1, {kReport + "illegal method ID (execute)"}}),
    testsupport::caseName);

// ---- the host answers nothing ----

enum class Request { Calculate, Validity, Execute };

struct NullCase {
    const char* name;
    Fault fault;
    Id item;
    Request request;
    std::vector<std::string> calls;  // what the module asked, the unanswered call last
};

void PrintTo(const NullCase& c, std::ostream* os) { *os << c.name; }

class HostileNull : public Hostile, public testing::WithParamInterface<NullCase> {};

TEST_P(HostileNull, EndsTheRequestAsFailed) {
    const NullCase& c = GetParam();
    HostileHost& host = arm(c.fault);
    const ItemKind kind = dtm::itemKind(dtm::num(c.item));
    // A variable asked as a menu makes the module report to the log.
    const std::unique_ptr<CDDObject> object = objectOf(c.fault == Fault::NoLog ? ItemKind::Menu : kind, def(c.item));
    object->putAttributesAvailable(true);
    switch (c.request) {
    case Request::Calculate:
        EXPECT_EQ(m_.ac.calculateAttributes(kContext, object.get()), object.get());
        EXPECT_FALSE(object->getAttributesAvailable());
        break;
    case Request::Validity:
        EXPECT_FALSE(validityOf(m_.ac, c.fault == Fault::NoLog ? ItemKind::Menu : kind, object.get()));
        break;
    case Request::Execute:
        EXPECT_EQ(m_.ac.executeMethod(kContext, static_cast<CDDMethod*>(object.get()), 0, false), -1);
        break;
    }
    EXPECT_EQ(opsOf(host.transcript), c.calls);
    EXPECT_TRUE(host.log.empty());
}

const std::vector<std::string> kContainer = {"getDefinitionContainer"};

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileNull,
    testing::Values(
        NullCase{"NoContainerForAValue", Fault::NoContainer, Id::trans1_calibration_factor, Request::Calculate, kContainer},
        NullCase{"NoContainerForAValidityRule", Fault::NoContainer, Id::trans1_gas_type, Request::Validity, kContainer},
        NullCase{"NoBlock", Fault::NoBlock, Id::read__TRV__software_rev, Request::Calculate,
                 {"getDefinitionContainer", "getBlockObject"}},
        NullCase{"NoCollection", Fault::NoCollection, Id::Page_display_trans1, Request::Calculate,
                 {"getDefinitionContainer", "getCollectionObject"}},
        NullCase{"NoMember", Fault::NoMember, Id::Page_display_trans1, Request::Calculate,
                 {"getDefinitionContainer", "getCollectionObject", "getDefinitionContainer", "getCollectionMember"}},
        NullCase{"NoCollectionAskedAgain", Fault::NoSecondCollection, Id::Page_display_trans1, Request::Calculate,
                 {"getDefinitionContainer", "getCollectionObject", "getDefinitionContainer", "getCollectionMember",
                  "getDefinitionContainer", "getCollectionObject"}},
        NullCase{"NoServices", Fault::NoServices, Id::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,
                 Request::Execute, {"createMethodServices"}},
        NullCase{"NoLog", Fault::NoLog, Id::trans1_calibration_factor, Request::Validity, {"getHostLog"}}),
    testsupport::caseName);

// ---- a host that detaches itself inside a read ----

TEST_F(Hostile, DetachInsideAReadEndsTheRequest) {
    m_.host.setValue("trans1_status_access", CDDCommonVariant(2));
    m_.host.setValue("trans1_gas_mode", CDDCommonVariant(2));
    CDDVariable variable(def(Id::trans1_gas_type));
    HostileHost& host = arm(Fault::None);
    ASSERT_TRUE(m_.ac.calcVariableValidity(kContext, &variable));
    ASSERT_EQ(host.reads, 2);

    arm(Fault::DetachAtFirstRead);
    EXPECT_FALSE(m_.ac.calcVariableValidity(kContext, &variable));
    EXPECT_EQ(opsOf(host.transcript), (std::vector<std::string>{"getDefinitionContainer", "getVariableValue"}));
    EXPECT_EQ(m_.ac.host(), nullptr);
}

// ---- a host that asks for objects, or throws, from inside a read ----

// Calls f(row, object) for every item whose calculation reads a value, with a fresh object of
// it calculated once; answers how many.
template <class F>
int forEachItemThatReads(Module& m, F&& f) {
    int items = 0;
    for (const dtm::ItemRow& row : dtm::kItems) {
        if (!row.id) continue;
        const std::unique_ptr<CDDObject> object(m.host.prototype(row.id)->clone());
        m.ac.attachHost(&m.host);
        m.host.arm(Fault::None);
        m.ac.calculateAttributes(kContext, object.get());
        if (m.host.reads == 0) continue;
        ++items;
        f(row, *object);
    }
    return items;
}

// The host asks, from inside the first read, for the very object being filled and for a copy of
// it: the object being filled is refused, and the request fills it as a plain request does; the
// copy is served.
TEST_F(Hostile, ARequestForTheObjectBeingFilledIsRefusedAndOthersAreServed) {
    const int items = forEachItemThatReads(m_, [&](const dtm::ItemRow& row, const CDDObject& plain) {
        const std::unique_ptr<CDDObject> object(m_.host.prototype(row.id)->clone());
        const std::unique_ptr<CDDObject> copy(m_.host.prototype(row.id)->clone());
        HostileHost& host = arm(Fault::None);
        host.requestAtFirstRead = {object.get(), copy.get()};
        m_.ac.calculateAttributes(kContext, object.get());
        host.requestAtFirstRead.clear();
        EXPECT_EQ(host.availableAfterRequest, (std::vector<bool>{false, true})) << row.name;
        EXPECT_EQ(dtmhost::itemJson(*object), dtmhost::itemJson(plain)) << row.name;
        EXPECT_EQ(dtmhost::itemJson(*copy), dtmhost::itemJson(plain)) << row.name;
    });
    EXPECT_GT(items, 50);
}

// A read that throws: the failure goes back to the host, and the object, calculated before, is
// no longer marked calculated, as when the host answers nothing.
TEST_F(Hostile, AReadThatThrowsLeavesTheObjectNotCalculated) {
    for (Throw how : {Throw::Error, Throw::NotAnException}) {
        const int items = forEachItemThatReads(m_, [&](const dtm::ItemRow& row, CDDObject& calculated) {
            ASSERT_TRUE(calculated.getAttributesAvailable()) << row.name;
            HostileHost& host = arm(Fault::ThrowAtFirstRead);
            host.throws = how;
            EXPECT_ANY_THROW(m_.ac.calculateAttributes(kContext, &calculated)) << row.name;
            EXPECT_FALSE(calculated.getAttributesAvailable()) << row.name;
        });
        EXPECT_GT(items, 50);
    }
}

// Every request for every item, with the host failing in each way: the module survives, asks
// nothing more once the host answered nothing or detached, and the request answers as failed.
class HostileSweep : public Hostile, public testing::WithParamInterface<Fault> {
protected:
    // Whether the host failed in this request; checks that the module stopped asking it.
    bool failedAndStopped(const std::string& what) {
        const HostileHost& host = m_.host;
        if (host.nullAt != HostileHost::kNever) {
            EXPECT_EQ(host.transcript.size(), host.nullAt) << what << ": asked again after no answer";
        }
        if (host.detachedAt != HostileHost::kNever) {
            EXPECT_EQ(host.transcript.size(), host.detachedAt) << what << ": asked a host that detached";
        }
        return host.nullAt != HostileHost::kNever || host.detachedAt != HostileHost::kNever;
    }
};

TEST_P(HostileSweep, EveryRequestSurvives) {
    int failed = 0;
    for (const dtm::ItemRow& row : dtm::kItems) {
        if (!row.id) continue;
        const std::string name(row.name);
        const std::unique_ptr<CDDObject> object = objectOf(row.kind, *m_.ac.definitionAt(row.id));
        object->putAttributesAvailable(true);
        arm(GetParam());
        m_.ac.calculateAttributes(kContext, object.get());
        const bool calcFailed = failedAndStopped(name + " calculate");
        // A method's calculation goes on without its validity, which it could not learn.
        if (calcFailed && m_.host.nullAt != HostileHost::kNever && row.kind != ItemKind::Method) {
            EXPECT_FALSE(object->getAttributesAvailable()) << name;
        }
        failed += calcFailed;

        if (row.kind == ItemKind::Variable || row.kind == ItemKind::Menu || row.kind == ItemKind::Method) {
            arm(GetParam());
            const bool valid = validityOf(m_.ac, row.kind, object.get());
            if (failedAndStopped(name + " validity")) {
                ++failed;
                if (m_.host.nullAt != HostileHost::kNever) {
                    EXPECT_FALSE(valid) << name;
                }
            }
        }
        if (row.kind == ItemKind::Method) {
            arm(GetParam());
            const DDLong result = m_.ac.executeMethod(kContext, static_cast<CDDMethod*>(object.get()), 0, false);
            if (failedAndStopped(name + " execute")) {
                ++failed;
                if (GetParam() == Fault::NoServices) {
                    EXPECT_EQ(result, -1) << name;
                }
            }
        }
    }
    EXPECT_GT(failed, 0) << "no request met the fault";
    EXPECT_EQ(m_.host.servicesAlive, 0);
}

std::string faultName(const testing::TestParamInfo<Fault>& info) {
    constexpr const char* kNames[] = {"None", "NoContainer", "NoLog", "NoServices", "NoBlock", "NoCollection",
                                      "NoSecondCollection", "NoMember", "DetachAtFirstRead", "DetachAtSecondRead"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileSweep,
                         testing::Values(Fault::NoContainer, Fault::NoBlock, Fault::NoCollection,
                                         Fault::NoSecondCollection, Fault::NoMember, Fault::NoServices,
                                         Fault::DetachAtFirstRead, Fault::DetachAtSecondRead),
                         faultName);

// ---- a catalogue build the host makes fail ----

struct BuildCase {
    const char* name;
    void (*arm)(HostileHost&);
    bool hostThrows;             // the host's own exception comes back to it
    bool attachAnother = false;  // where the host detaches, it attaches another host
};

void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class HostileBuild : public testing::TestWithParam<BuildCase> {};

TEST_P(HostileBuild, LeavesNoHalfBuiltCatalogueAndBuildsLater) {
    HostileHost host;
    refhost::ReferenceHost another;
    dtm::AttributeCalculation module;  // destroyed before its hosts
    host.module = &module;
    GetParam().arm(host);
    if (GetParam().attachAnother) host.attachInstead = &another;
    module.attachHost(&host);
    if (GetParam().hostThrows)
        EXPECT_THROW(module.buildCatalogue(), std::runtime_error);
    else
        EXPECT_NO_THROW(module.buildCatalogue());
    // A host that detached is asked nothing more, and the build gives no other host anything.
    if (host.detachedAt != HostileHost::kNever) {
        EXPECT_EQ(host.transcript.size(), host.detachedAt);
    }
    EXPECT_TRUE(another.transcript.empty());

    // Requests answer as before a build, without a word to the host.
    module.attachHost(&host);
    host.arm(Fault::None);
    for (DDLong id = 0; id <= static_cast<DDLong>(kItemCount); ++id) ASSERT_EQ(module.definitionAt(id), nullptr) << id;
    CDDCommand command(CDDDefinition(dtm::num(Id::read__TRV__software_rev), CStrPP("read__TRV__software_rev"),
                                     ddObjectKindCommand));
    EXPECT_EQ(module.calculateAttributes(kContext, &command), &command);
    EXPECT_FALSE(command.getAttributesAvailable());
    CDDMethod method(CDDDefinition(dtm::num(Id::std_Save), CStrPP("std_Save"), ddObjectKindMethod));
    EXPECT_FALSE(module.calcMethodValidity(kContext, &method));
    EXPECT_EQ(module.executeMethod(kContext, &method, 0, false), -1);
    EXPECT_TRUE(host.transcript.empty());

    // Once the host behaves, a later call builds the whole catalogue.
    host.throwAtPrototype = host.throwAtRequestSet = host.throwAtRelations = 0;
    host.noContainerAtPrototype = host.detachAtPrototype = host.detachAtRequestSet = host.detachAtRelations = 0;
    module.buildCatalogue();
    EXPECT_EQ(std::count_if(host.transcript.begin(), host.transcript.end(),
                            [](const refhost::Call& c) { return c.op == "registerPrototype"; }),
              static_cast<long>(kItemCount));
    EXPECT_EQ(host.prototypeOrder().size(), kItemCount);
    module.calculateAttributes(kContext, &command);
    EXPECT_TRUE(command.getAttributesAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileBuild,
    testing::Values(BuildCase{"FirstPrototypeThrows", [](HostileHost& h) { h.throwAtPrototype = 1; }, true},
                    BuildCase{"LastPrototypeThrows", [](HostileHost& h) { h.throwAtPrototype = kItemCount; }, true},
                    BuildCase{"TransactionSetThrows", [](HostileHost& h) { h.throwAtRequestSet = 1; }, true},
                    BuildCase{"LastRelationsThrow", [](HostileHost& h) { h.throwAtRelations = 1185; }, true},
                    BuildCase{"NoContainerMidway", [](HostileHost& h) { h.noContainerAtPrototype = 1000; }, false},
                    BuildCase{"DetachMidway", [](HostileHost& h) { h.detachAtPrototype = 1000; }, false},
                    BuildCase{"DetachAtTheLastPrototype", [](HostileHost& h) { h.detachAtPrototype = kItemCount; }, false},
                    BuildCase{"DetachAtATransactionSet", [](HostileHost& h) { h.detachAtRequestSet = 1; }, false},
                    BuildCase{"DetachAmidTheRelations", [](HostileHost& h) { h.detachAtRelations = 5; }, false},
                    BuildCase{"DetachAtTheLastRelations", [](HostileHost& h) { h.detachAtRelations = 1185; }, false},
                    BuildCase{"DetachAndAttachAnother", [](HostileHost& h) { h.detachAtPrototype = 1000; }, false, true}),
    testsupport::caseName);

// A host that asks for a build, or for an item, from inside the build.
class ReentrantHost : public HostileHost {
public:
    void registerPrototype(CDDObject* prototype) override {
        HostileHost::registerPrototype(prototype);
        if (prototypeCalls != 1) return;
        module->buildCatalogue();
        CDDVariable variable(prototype->getDefinition());
        module->calculateAttributes(0, &variable);
        answeredDuringBuild = variable.getAttributesAvailable();
    }
    bool answeredDuringBuild = true;
};

TEST(HostileBuildReentry, BuildsOnceAndAnswersNothingBeforeItEnds) {
    ReentrantHost host;
    dtm::AttributeCalculation module;
    host.module = &module;
    module.attachHost(&host);
    module.buildCatalogue();
    EXPECT_EQ(host.prototypeCalls, static_cast<int>(kItemCount));
    EXPECT_FALSE(host.answeredDuringBuild);
    EXPECT_NE(module.definitionAt(1), nullptr);
}

// ---- method services that throw ----

constexpr Id kCopyMethod = Id::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new;

struct ThrowCase {
    const char* name;
    std::map<std::string, Throw> throwAt;
    std::optional<DDLong> endAnswer;
    std::vector<std::string> calls;  // after createMethodServices and beginMethod
    DDLong result;
};

void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class HostileServicesRun : public Hostile, public testing::WithParamInterface<ThrowCase> {};

TEST_P(HostileServicesRun, EndsTheRunOnceAndReleasesTheServices) {
    const ThrowCase& c = GetParam();
    HostileHost& host = arm(Fault::None);
    host.servicesThrow = c.throwAt;
    host.endAnswer = c.endAnswer;
    host.script.actionValue = 4;
    CDDMethod method(def(kCopyMethod));
    EXPECT_EQ(m_.ac.executeMethod(kContext, &method, 0, false), c.result);
    std::vector<std::string> expected = {"createMethodServices", "beginMethod"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(opsOf(host.transcript), expected);
    EXPECT_EQ(host.servicesAlive, 0);
}

const std::vector<std::string> kStatements = {"getActionIntValue", "putIntValue", "saveValues"};
const std::vector<std::string> kAborted = {"putMethodResult", "endMethod"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileServicesRun,
    testing::Values(
        ThrowCase{"None", {}, {}, join(kStatements, {"endMethod"}), 0},
        ThrowCase{"Begin", {{"beginMethod", Throw::Error}}, {}, kAborted, -2},
        ThrowCase{"FirstStatement", {{"getActionIntValue", Throw::Error}}, {}, join({"getActionIntValue"}, kAborted), -2},
        ThrowCase{"NotAnException", {{"putIntValue", Throw::NotAnException}}, {},
                  join({"getActionIntValue", "putIntValue"}, kAborted), -2},
        ThrowCase{"EndAnswers", {{"saveValues", Throw::Error}}, 7, join(kStatements, kAborted), 7},
        ThrowCase{"ResultToo", {{"saveValues", Throw::Error}, {"putMethodResult", Throw::Error}}, 7,
                  join(kStatements, kAborted), 7},
        ThrowCase{"EndToo", {{"saveValues", Throw::Error}, {"endMethod", Throw::NotAnException}}, {},
                  join(kStatements, kAborted), -2},
        ThrowCase{"OnlyTheEnd", {{"endMethod", Throw::Error}}, {}, join(kStatements, {"endMethod"}), -2}),
    testsupport::caseName);

// The abort handler's own result call may fail too; the run still ends.
TEST_F(Hostile, AbortWhoseResultThrowsStillEnds) {
    HostileHost& host = arm(Fault::None);
    host.servicesThrow = {{"putMethodResult", Throw::Error}};
    CDDMethod method(def(Id::std_Save));
    static constexpr dtm::forms::ProcStep kAbortAtOnce[] = {dtm::forms::abortAtOnce()};
    const dtm::forms::MethodRow row{.id = Id::std_Save, .steps = kAbortAtOnce};
    EXPECT_EQ(dtm::forms::runMethod(m_.ac, kContext, &method, 0, false, row), -2);
    EXPECT_EQ(opsOf(host.transcript),
              (std::vector<std::string>{"createMethodServices", "beginMethod", "putMethodResult", "endMethod"}));
    EXPECT_EQ(host.servicesAlive, 0);
}

}  // namespace

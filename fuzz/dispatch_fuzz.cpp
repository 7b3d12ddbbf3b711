// Requests of any kind against the module, from a host whose every answer the input chooses:
// attribute calculation, validity and method runs for any id and any object class (a host's
// class with parts of two item classes among them), through the entry of the object's class or
// of its definition's kind (whatever the object), values of any kind (strings and empty values
// where numbers are expected), null answers, and objects whose definition goes away.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "host_objects.h"

namespace {

// Host calls one input may make before every abort check finds an abort pending and every
// prompt is cancelled, so a procedure that waits for a value ends.
constexpr int kCallBudget = 4000;

class FuzzHost;

class FuzzServices final : public MethodServices {
public:
    explicit FuzzServices(FuzzHost& host) : host_(host) {}
    void beginMethod(DDLong, HostContext*, const CDDDefinition*, DDLong) override {}
    DDLong endMethod() override;
    void putMethodResult(DDLong) override {}
    void saveValues() override {}
    bool isAbortPending() override;
    void abortMethod(DDLong) override {}
    void setMethodLocals(CVBCollection* locals) override { delete locals; }
    DDLong getActionIntValue() override { return number(); }
    DDLong getIntValue(const CStrPP&) override { return number(); }
    bool putIntValue(const CStrPP&, int) override { return answer(); }
    DDLong getLongValue(const CStrPP&) override { return number(); }
    bool putLongValue(const CStrPP&, DDLong) override { return answer(); }
    float getFloatValue(const CStrPP&) override;
    bool putFloatValue(const CStrPP&, float) override { return answer(); }
    DDLong getVariableId(const CStrPP&) override { return number(); }
    CStrPP getValueText(DDLong) override;
    int displayMessage(const CStrPP&, DDLong) override { return prompt(); }
    int displayMessageNoWait(const CStrPP&, DDLong) override { return prompt(); }
    void delayWithMessage(DDLong, const CStrPP&, DDLong) override {}
    int editVariableValue(const CStrPP&, DDLong, const CStrPP&) override { return prompt(); }
    void sendReadCommand(const CStrPP&) override {}
    void sendWriteCommand(const CStrPP&) override {}
    bool registerAbortMethod(const CStrPP&) override { return answer(); }
    void abortWithMessage(const CStrPP&) override {}
    DDLong getActionLongValue() override { return number(); }

private:
    DDLong number();
    bool answer();
    int prompt();
    FuzzHost& host_;
};

class FuzzHost final : public HostContext, public DefinitionContainer, public HostLog {
public:
    FuzzedDataProvider* in = nullptr;  // null while the catalogue is built: plain answers
    int calls = 0;
    std::map<DDLong, std::unique_ptr<CDDObject>> prototypes;

    bool spent() { return ++calls > kCallBudget; }
    // One byte per answer chooses it; 0 (and an exhausted input) is the plain answer.
    std::uint8_t choice() { return in && !spent() ? in->ConsumeIntegral<std::uint8_t>() : 0; }

    DefinitionContainer* getDefinitionContainer() override { return choice() == 0xFF ? nullptr : this; }
    HostLog* getHostLog() override { return choice() == 0xFF ? nullptr : this; }
    MethodServices* createMethodServices(DDLong) override {
        return choice() == 0xFF ? nullptr : new FuzzServices(*this);
    }

    void registerPrototype(CDDObject* prototype) override {
        prototypes[prototype->getDefinition().getID()].reset(prototype->clone());
    }
    CDDCommonVariant* getVariableValue(DDLong, const CDDDefinition&) override {
        switch (choice() % 10) {
        case 0: return new CDDCommonVariant(0);
        case 1: return new CDDCommonVariant();
        case 2: return new CDDCommonVariant(in->ConsumeIntegral<int>());
        case 3: return new CDDCommonVariant(CDDCommonVariant::ofLong(in->ConsumeIntegral<DDLong>()));
        case 4: return new CDDCommonVariant(in->ConsumeFloatingPoint<float>());
        case 5: return new CDDCommonVariant(in->ConsumeFloatingPoint<double>());
        case 6: return new CDDCommonVariant(in->ConsumeBool());
        case 7: return new CDDCommonVariant(CStrPP(in->ConsumeRandomLengthString(64)));
        case 8: return new CDDCommonVariant(CStrPP(""));
        default: return nullptr;
        }
    }
    CDDBlock* getBlockObject(DDLong, const CDDDefinition& block) override {
        return choice() == 0xFF ? nullptr : new CDDBlock(block, ddBlockKind0);
    }
    CDDCollection* getCollectionObject(DDLong, const CDDDefinition& collection) override {
        switch (choice() % 4) {
        case 0: {
            // As a host that calculated it.
            auto* object = new CDDCollection(collection);
            if (calculator) {
                FuzzedDataProvider* saved = in;
                in = nullptr;
                calculator->calculateAttributes(0, object);
                in = saved;
            }
            return object;
        }
        case 1: return new CDDCollection(collection);
        case 2: {
            auto* object = new CDDCollection(collection);
            for (int n = in->ConsumeIntegralInRange(0, 4); n > 0; --n) {
                CDDMember member(CStrPP(in->ConsumeRandomLengthString(16)));
                member.putDefinition(CDDDefinition(in->ConsumeIntegralInRange<DDLong>(-1, dtm::kMaxItemId + 1),
                                                   CStrPP(in->ConsumeRandomLengthString(16)),
                                                   static_cast<enumDDObjectKind>(in->ConsumeIntegralInRange(0, 18))));
                object->getMemberSet()->Add(member);
            }
            return object;
        }
        default: return nullptr;
        }
    }
    CDDObject* getCollectionMember(DDLong, CDDCollection* collection, CStrPP memberName) override {
        const std::uint8_t c = choice();
        if (c == 0xFF) return nullptr;
        if (c == 0xFE) return new CDDMenu(CDDDefinition(in->ConsumeIntegral<DDLong>(), memberName, ddObjectKindMenu));
        if (CDDMember* m = collection->getMemberSet()->getItem(memberName)) {
            const auto it = prototypes.find(m->getDefinition().getID());
            if (it != prototypes.end()) return it->second->clone();
            return new CDDVariable(m->getDefinition());
        }
        return new CDDVariable(CDDDefinition(0, memberName, ddObjectKindVariable));
    }
    void putTransactionRequestSet(const CDDTransactionRef&, CDDDefinitionSet*) override {}
    void putTransactionReplySet(const CDDTransactionRef&, CDDDefinitionSet*) override {}
    void putDependentRelations(const CDDDefinition&, CDDDefinitionSet*) override {}
    void logMessage(const CStrPP&) override {}

    AttributeCalculationBase* calculator = nullptr;
};

DDLong FuzzServices::endMethod() { return number(); }
bool FuzzServices::isAbortPending() { return host_.spent() || (host_.in && host_.in->ConsumeBool()); }
float FuzzServices::getFloatValue(const CStrPP&) { return host_.in ? host_.in->ConsumeFloatingPoint<float>() : 0.0f; }
CStrPP FuzzServices::getValueText(DDLong) { return CStrPP(host_.in ? host_.in->ConsumeRandomLengthString(32) : ""); }
DDLong FuzzServices::number() { return host_.in ? host_.in->ConsumeIntegral<DDLong>() : 0; }
bool FuzzServices::answer() { return host_.in && host_.in->ConsumeBool(); }
// A spent budget cancels (-1 is no answer any prompt offers).
int FuzzServices::prompt() { return host_.spent() || !host_.in ? -1 : host_.in->ConsumeIntegralInRange(-1, 4); }

struct Module {
    FuzzHost host;
    dtm::AttributeCalculation calc;
    Module() {
        host.calculator = &calc;
        calc.attachHost(&host);
        calc.buildCatalogue();
    }
};

Module& module() {
    static Module* m = new Module;  // lives to the process's end
    return *m;
}

// An object whose definition answers null from some ask on, as a host's own object may.
template <class Base>
class Vanishing final : public Base {
public:
    Vanishing(const CDDDefinition& d, int answers) : Base(d), answers_(answers) {}
    const CDDDefinition* getcDefinition() const override { return answers_-- > 0 ? Base::getcDefinition() : nullptr; }
    CDDObject* clone() const override { return new Vanishing(*this); }

private:
    mutable int answers_;
};

// An object of the class the input chooses, for an id it chooses.
std::unique_ptr<CDDObject> makeObject(FuzzedDataProvider& in, FuzzHost& host) {
    const DDLong id = in.ConsumeBool() ? in.ConsumeIntegralInRange<DDLong>(1, dtm::kMaxItemId)
                                       : in.ConsumeIntegral<DDLong>();
    // Mostly the item's own class, as hosts ask; the rest any class, on the item's own definition
    // (its kind picks its own entry for an object of another class) or any kind and name.
    const int shape = in.ConsumeIntegralInRange(0, 25);
    const auto it = host.prototypes.find(id);
    if ((shape == 0 || shape > 13) && it != host.prototypes.end())
        return std::unique_ptr<CDDObject>(it->second->clone());
    const bool itemsOwn = it != host.prototypes.end() && in.ConsumeBool();
    const CDDDefinition d = itemsOwn ? it->second->getDefinition()
                                     : CDDDefinition(id, CStrPP(in.ConsumeRandomLengthString(24)),
                                                     static_cast<enumDDObjectKind>(in.ConsumeIntegralInRange(0, 18)));
    switch (shape) {
    case 1: return std::make_unique<CDDCommand>(d);
    case 2: return std::make_unique<CDDMenu>(d);
    case 3: return std::make_unique<CDDMethod>(d);
    case 4: return std::make_unique<CDDCollection>(d);
    case 5: return std::make_unique<CDDUnit>(d);
    case 6: return std::make_unique<CDDRefresh>(d);
    case 7: return std::make_unique<CDDBlock>(d, ddBlockKind0);
    case 8: return std::make_unique<CDDRecord>(d);
    case 9: return std::make_unique<CDDArray>(d);
    case 10: {
        auto v = std::make_unique<CDDVariable>(d);
        if (in.ConsumeBool()) v->setTypeInfo(new CDDType(static_cast<enumDDVariableType>(in.ConsumeIntegralInRange(0, 18))));
        return v;
    }
    case 11: return std::make_unique<Vanishing<CDDMethod>>(d, in.ConsumeIntegralInRange(0, 4));
    case 12: return std::make_unique<Vanishing<CDDVariable>>(d, in.ConsumeIntegralInRange(0, 4));
    case 13: {
        // A host's object of two item classes, handed over as one part; the other part mostly
        // of the item's own class.
        const auto kind = [&] { return static_cast<dtm::ItemKind>(in.ConsumeIntegralInRange(1, 8)); };
        const dtm::ItemKind handed = kind();
        const dtm::ItemKind other = dtm::isItemId(id) && in.ConsumeBool() ? dtm::itemKind(id) : kind();
        if (auto two = testsupport::twoPartObject(handed, other, d)) return two;
        return std::make_unique<CDDVariable>(d);
    }
    default: return std::make_unique<CDDVariable>(d);
    }
}

// The object as a host hands it to the entry of class C: picked by the object's own class, or
// by the definition's kind and cast whatever the object is. Every item class of the library
// begins with its CDDObject, so the cast keeps the address.
template <class C>
C* handedAs(CDDObject* o, bool byKind, enumDDObjectKind kind) {
    if (!byKind) return dynamic_cast<C*>(o);
    return o->getDefinition().getKind() == kind ? reinterpret_cast<C*>(o) : nullptr;
}

void calculate(AttributeCalculationBase& m, DDLong context, CDDObject* o, bool byKind) {
    if (auto* x = handedAs<CDDVariable>(o, byKind, ddObjectKindVariable)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDCommand>(o, byKind, ddObjectKindCommand)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDMenu>(o, byKind, ddObjectKindMenu)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDMethod>(o, byKind, ddObjectKindMethod)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDCollection>(o, byKind, ddObjectKindCollection)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDUnit>(o, byKind, ddObjectKindUnit)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDRefresh>(o, byKind, ddObjectKindRefresh)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDBlock>(o, byKind, ddObjectKindBlock)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDRecord>(o, byKind, ddObjectKindRecord)) m.calculateAttributes(context, x);
    else if (auto* x = handedAs<CDDArray>(o, byKind, ddObjectKindArray)) m.calculateAttributes(context, x);
    else m.calculateAttributes(context, o);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Module& m = module();
    FuzzedDataProvider in(data, size);
    m.host.in = &in;
    m.host.calls = 0;
    AttributeCalculationBase& calc = m.calc;
    for (int request = 0; request < 8 && in.remaining_bytes() > 0; ++request) {
        const int op = in.ConsumeIntegralInRange(0, 6);
        const DDLong context = in.ConsumeBool() ? 0 : in.ConsumeIntegral<DDLong>();
        std::unique_ptr<CDDObject> object = makeObject(in, m.host);
        CDDObject* o = object.get();
        const bool byKind = in.ConsumeBool();
        switch (op) {
        case 0:
        case 1: calculate(calc, context, o, byKind); break;
        case 2:
            if (auto* v = handedAs<CDDVariable>(o, byKind, ddObjectKindVariable)) calc.calcVariableValidity(context, v);
            break;
        case 3:
            if (auto* v = handedAs<CDDMenu>(o, byKind, ddObjectKindMenu)) calc.calcMenuValidity(context, v);
            break;
        case 4:
            if (auto* v = handedAs<CDDMethod>(o, byKind, ddObjectKindMethod)) calc.calcMethodValidity(context, v);
            break;
        case 5:
            if (auto* v = handedAs<CDDMethod>(o, byKind, ddObjectKindMethod))
                calc.executeMethod(context, v, in.ConsumeIntegral<DDLong>(), in.ConsumeBool());
            break;
        default: calc.calculateAttributes(context, static_cast<CDDPersistent*>(object.get())); break;
        }
    }
    m.host.in = nullptr;
    return 0;
}

// A host that breaks its contract on demand: it answers with nothing, detaches itself from
// inside a callback, or throws from its container and its method services.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "reference_host.h"

namespace robust {

// What the host does wrong; every other call it answers as the reference host does.
enum class Fault {
    None,
    NoContainer,         // getDefinitionContainer answers nothing
    NoLog,               // getHostLog answers nothing
    NoServices,          // createMethodServices answers nothing
    NoBlock,             // getBlockObject answers nothing
    NoCollection,        // getCollectionObject answers nothing
    NoSecondCollection,  // the second getCollectionObject of a request answers nothing
    NoMember,            // getCollectionMember answers nothing
    DetachAtFirstRead,   // detaches the module from inside the first getVariableValue
    DetachAtSecondRead,  // ... from inside the second
    ThrowAtFirstRead,    // the first getVariableValue throws (as `throws` says)
};

// How a host operation fails when it throws.
enum class Throw { Error, NotAnException };

class HostileServices;

class HostileHost : public refhost::ReferenceHost {
public:
    // Starts a request: the fault to play, with an empty transcript and counts.
    void arm(Fault f) {
        fault = f;
        transcript.clear();
        nullAt = detachedAt = kNever;
        reads = collections = 0;
        availableAfterRequest.clear();
    }

    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);
    Fault fault = Fault::None;
    AttributeCalculationBase* module = nullptr;  // the one it detaches
    std::size_t nullAt = kNever;                 // transcript length when it last answered nothing
    std::size_t detachedAt = kNever;             // transcript length when it detached
    int reads = 0, collections = 0;
    Throw throws = Throw::Error;
    // Asked to be calculated from inside the first getVariableValue, each through the entry for
    // any object, with what the module answered.
    std::vector<CDDObject*> requestAtFirstRead;
    std::vector<bool> availableAfterRequest;

    // Catalogue build: the call (1-based) of each operation that throws, answers nothing, or
    // detaches the module once it has taken what it was given.
    int throwAtPrototype = 0, throwAtRequestSet = 0, throwAtRelations = 0;
    int noContainerAtPrototype = 0, detachAtPrototype = 0, detachAtRequestSet = 0, detachAtRelations = 0;
    int prototypeCalls = 0, requestSetCalls = 0, relationCalls = 0;
    HostContext* attachInstead = nullptr;  // attached in place of this host where it detaches in a build

    // Method services: operations that throw (after the call is recorded), and what endMethod
    // answers instead of the result (when set).
    std::map<std::string, Throw> servicesThrow;
    std::optional<DDLong> endAnswer;
    int servicesAlive = 0;

    DefinitionContainer* getDefinitionContainer() override {
        DefinitionContainer* c = ReferenceHost::getDefinitionContainer();
        const bool inBuild = noContainerAtPrototype && prototypeCalls + 1 == noContainerAtPrototype;
        return fault == Fault::NoContainer || inBuild ? nothing<DefinitionContainer>() : c;
    }
    HostLog* getHostLog() override {
        HostLog* log = ReferenceHost::getHostLog();
        return fault == Fault::NoLog ? nothing<HostLog>() : log;
    }
    MethodServices* createMethodServices(DDLong context) override;

    void registerPrototype(CDDObject* prototype) override {
        ++prototypeCalls;
        if (prototypeCalls == throwAtPrototype) throw std::runtime_error("no room for prototypes");
        ReferenceHost::registerPrototype(prototype);
        if (prototypeCalls == detachAtPrototype) detachInBuild();
    }
    void putTransactionRequestSet(const CDDTransactionRef& ref, CDDDefinitionSet* variables) override {
        if (++requestSetCalls == throwAtRequestSet) throw std::runtime_error("no room for sets");
        ReferenceHost::putTransactionRequestSet(ref, variables);
        if (requestSetCalls == detachAtRequestSet) detachInBuild();
    }
    void putDependentRelations(const CDDDefinition& variable, CDDDefinitionSet* relations) override {
        if (++relationCalls == throwAtRelations) throw std::runtime_error("no room for relations");
        ReferenceHost::putDependentRelations(variable, relations);
        if (relationCalls == detachAtRelations) detachInBuild();
    }

    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override {
        CDDCommonVariant* value = ReferenceHost::getVariableValue(context, variable);
        ++reads;
        if (fault == Fault::ThrowAtFirstRead && reads == 1) {
            delete value;
            if (throws == Throw::NotAnException) throw 42;
            throw std::runtime_error("the device went away");
        }
        if (reads == 1)
            for (CDDObject* object : requestAtFirstRead) {
                module->calculateAttributes(context, object);
                availableAfterRequest.push_back(object->getAttributesAvailable());
            }
        if ((fault == Fault::DetachAtFirstRead && reads == 1) || (fault == Fault::DetachAtSecondRead && reads == 2)) {
            module->detachHost();
            detachedAt = transcript.size();
        }
        return value;
    }
    CDDBlock* getBlockObject(DDLong context, const CDDDefinition& block) override {
        std::unique_ptr<CDDBlock> object(ReferenceHost::getBlockObject(context, block));
        return fault == Fault::NoBlock ? nothing<CDDBlock>() : object.release();
    }
    CDDCollection* getCollectionObject(DDLong context, const CDDDefinition& collection) override {
        std::unique_ptr<CDDCollection> object(ReferenceHost::getCollectionObject(context, collection));
        ++collections;
        const bool none = fault == Fault::NoCollection || (fault == Fault::NoSecondCollection && collections == 2);
        return none ? nothing<CDDCollection>() : object.release();
    }
    CDDObject* getCollectionMember(DDLong context, CDDCollection* collection, CStrPP memberName) override {
        std::unique_ptr<CDDObject> object(ReferenceHost::getCollectionMember(context, collection, memberName));
        return fault == Fault::NoMember ? nothing<CDDObject>() : object.release();
    }

private:
    void detachInBuild() {
        module->detachHost();
        if (attachInstead) module->attachHost(attachInstead);
        detachedAt = transcript.size();
    }
    template <class T>
    T* nothing() {
        nullAt = transcript.size();
        return nullptr;
    }
};

// The reference host's services, throwing from the chosen operations after they ran.
class HostileServices final : public MethodServices {
public:
    HostileServices(MethodServices* inner, HostileHost& host) : inner_(inner), host_(host) { ++host_.servicesAlive; }
    ~HostileServices() override { --host_.servicesAlive; }

    void beginMethod(DDLong c, HostContext* h, const CDDDefinition* m, DDLong a) override {
        inner_->beginMethod(c, h, m, a);
        fail("beginMethod");
    }
    DDLong endMethod() override {
        const DDLong result = inner_->endMethod();
        fail("endMethod");
        return host_.endAnswer.value_or(result);
    }
    void putMethodResult(DDLong r) override { inner_->putMethodResult(r), fail("putMethodResult"); }
    void saveValues() override { inner_->saveValues(), fail("saveValues"); }
    bool isAbortPending() override { return pass(inner_->isAbortPending(), "isAbortPending"); }
    void abortMethod(DDLong code) override { inner_->abortMethod(code), fail("abortMethod"); }
    void setMethodLocals(CVBCollection* locals) override { inner_->setMethodLocals(locals), fail("setMethodLocals"); }
    DDLong getActionIntValue() override { return pass(inner_->getActionIntValue(), "getActionIntValue"); }
    DDLong getIntValue(const CStrPP& v) override { return pass(inner_->getIntValue(v), "getIntValue"); }
    bool putIntValue(const CStrPP& v, int x) override { return pass(inner_->putIntValue(v, x), "putIntValue"); }
    DDLong getLongValue(const CStrPP& v) override { return pass(inner_->getLongValue(v), "getLongValue"); }
    bool putLongValue(const CStrPP& v, DDLong x) override { return pass(inner_->putLongValue(v, x), "putLongValue"); }
    float getFloatValue(const CStrPP& v) override { return pass(inner_->getFloatValue(v), "getFloatValue"); }
    bool putFloatValue(const CStrPP& v, float x) override { return pass(inner_->putFloatValue(v, x), "putFloatValue"); }
    DDLong getVariableId(const CStrPP& v) override { return pass(inner_->getVariableId(v), "getVariableId"); }
    CStrPP getValueText(DDLong x) override { return pass(inner_->getValueText(x), "getValueText"); }
    int displayMessage(const CStrPP& t, DDLong f) override { return pass(inner_->displayMessage(t, f), "displayMessage"); }
    int displayMessageNoWait(const CStrPP& t, DDLong f) override {
        return pass(inner_->displayMessageNoWait(t, f), "displayMessageNoWait");
    }
    void delayWithMessage(DDLong s, const CStrPP& t, DDLong f) override {
        inner_->delayWithMessage(s, t, f), fail("delayWithMessage");
    }
    int editVariableValue(const CStrPP& p, DDLong f, const CStrPP& v) override {
        return pass(inner_->editVariableValue(p, f, v), "editVariableValue");
    }
    void sendReadCommand(const CStrPP& c) override { inner_->sendReadCommand(c), fail("sendReadCommand"); }
    void sendWriteCommand(const CStrPP& c) override { inner_->sendWriteCommand(c), fail("sendWriteCommand"); }
    bool registerAbortMethod(const CStrPP& m) override {
        return pass(inner_->registerAbortMethod(m), "registerAbortMethod");
    }
    void abortWithMessage(const CStrPP& t) override { inner_->abortWithMessage(t), fail("abortWithMessage"); }
    DDLong getActionLongValue() override { return pass(inner_->getActionLongValue(), "getActionLongValue"); }

private:
    void fail(const char* op) {
        const auto it = host_.servicesThrow.find(op);
        if (it == host_.servicesThrow.end()) return;
        if (it->second == Throw::NotAnException) throw 42;
        throw std::runtime_error(op);
    }
    template <class T>
    T pass(T answer, const char* op) {
        fail(op);
        return answer;
    }

    std::unique_ptr<MethodServices> inner_;
    HostileHost& host_;
};

inline MethodServices* HostileHost::createMethodServices(DDLong context) {
    std::unique_ptr<MethodServices> inner(ReferenceHost::createMethodServices(context));
    if (fault == Fault::NoServices) return nothing<MethodServices>();
    return new HostileServices(inner.release(), *this);
}

}  // namespace robust

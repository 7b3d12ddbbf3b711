// The reference host: a simulated device behind the host interfaces. It keeps its own
// copies of what the module hands over, holds every variable's current value, and records
// every call the module makes, in order.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/interfaces.h"

namespace refhost {

class PaDevice;

// One host call as the module made it: the operation and what it named.
struct Call {
    std::string op;
    std::string detail;
    bool operator==(const Call&) const = default;
};

// What the device answered to a read command of a method run: the values it gave, shown
// after the send, which is the transcript's call at `position` - 1.
struct DeviceReply {
    std::size_t position = 0;
    std::string command;
    std::string values;  // "name=value ...", as the put operations show values
    bool operator==(const DeviceReply&) const = default;
};

struct TransactionSets {
    std::vector<CDDDefinition> request, reply;
    int requestCount = 0, replyCount = 0;  // how often each was handed over
};

// Script of a method run: answers to user prompts and when an abort is pending.
struct RunScript {
    std::deque<int> answers;  // displayMessage and editVariableValue answers, in order
    int abortAtCheck = 0;     // the abort check (1-based) at which isAbortPending answers true; 0 never
    DDLong actionValue = 0;   // getActionIntValue, getActionLongValue: the value of the variable whose action runs the method
    std::optional<std::string> valueText;  // getValueText answers this instead of the value's digits
    bool refusePuts = false;  // put operations answer false and keep nothing
};

// The value of a variable of this type that has none: "", 0.0 or 0.
CDDCommonVariant zeroOf(enumDDVariableType type);

class ReferenceHost : public HostContext, public DefinitionContainer, public HostLog {
public:
    ReferenceHost();
    ~ReferenceHost() override;

    // HostContext
    DefinitionContainer* getDefinitionContainer() override;
    HostLog* getHostLog() override;
    MethodServices* createMethodServices(DDLong context) override;

    // DefinitionContainer
    void registerPrototype(CDDObject* prototype) override;
    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override;
    CDDBlock* getBlockObject(DDLong context, const CDDDefinition& block) override;
    CDDCollection* getCollectionObject(DDLong context, const CDDDefinition& collection) override;
    CDDObject* getCollectionMember(DDLong context, CDDCollection* collection, CStrPP memberName) override;
    void putTransactionRequestSet(const CDDTransactionRef& ref, CDDDefinitionSet* variables) override;
    void putTransactionReplySet(const CDDTransactionRef& ref, CDDDefinitionSet* variables) override;
    void putDependentRelations(const CDDDefinition& variable, CDDDefinitionSet* relations) override;

    // HostLog
    void logMessage(const CStrPP& text) override;

    // ---- The simulated device and what the host kept ----
    void setValue(const std::string& name, const CDDCommonVariant& value) { values_[name] = value; }
    std::optional<CDDCommonVariant> storedValue(const std::string& name) const;
    // The value a read answers: the stored one, else the calculated default, else the zero of
    // the variable's type (0, 0.0 or "").
    CDDCommonVariant currentValue(const CDDDefinition& variable);
    const std::map<std::string, CDDCommonVariant>& values() const { return values_; }
    // Supplies the variable with its attributes calculated (the reference tool asks the module),
    // whose type and default a value that was never set takes; where it supplies none, or no
    // type, the registered type counts.
    std::function<std::unique_ptr<CDDVariable>(const CDDDefinition&)> variableSource;

    const std::vector<DDLong>& prototypeOrder() const { return prototypeOrder_; }
    const CDDObject* prototype(DDLong id) const;
    const std::map<DDLong, TransactionSets>& transactionSets() const { return transactionSets_; }
    const std::map<DDLong, std::vector<CDDDefinition>>& dependentRelations() const { return dependentRelations_; }
    int dependentRelationCalls() const { return dependentRelationCalls_; }

    // Block and collection objects the container hands out, by item id; set up by the caller.
    void putBlockObject(const CDDBlock& block);
    void putCollectionObject(const CDDCollection& collection);
    // Builds a collection object that was not put, as a host does from the collection's own
    // calculation; without one the container hands out an empty collection.
    std::function<std::optional<CDDCollection>(const CDDDefinition&)> collectionSource;

    // Every call, in order; clear between requests to see one request's calls.
    std::vector<Call> transcript;
    std::vector<std::string> log;  // texts of logMessage, as given
    // The device's answers to the reads of method runs; apart from the transcript, which holds
    // the module's calls and the host's failures to perform them.
    std::vector<DeviceReply> deviceReplies;
    RunScript script;
    // The device that sendReadCommand and sendWriteCommand perform commands against; without
    // one they are only recorded.
    PaDevice* device = nullptr;

private:
    std::map<std::string, CDDCommonVariant> values_;
    std::map<DDLong, std::unique_ptr<CDDObject>> prototypes_;
    std::vector<DDLong> prototypeOrder_;
    std::map<DDLong, TransactionSets> transactionSets_;
    std::map<DDLong, std::vector<CDDDefinition>> dependentRelations_;
    int dependentRelationCalls_ = 0;
    std::map<DDLong, CDDBlock> blocks_;
    std::map<DDLong, CDDCollection> collections_;
    int abortChecks_ = 0;
    friend class ScriptedMethodServices;
};

}  // namespace refhost

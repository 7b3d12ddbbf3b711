// The host's interfaces, as a host passes them to the module.
// The module never creates or deletes the container, the log or the context.
#pragma once

#include "dd/objects.h"

class DefinitionContainer {
public:
    virtual ~DefinitionContainer() = default;
    // Keeps its own copy; the caller deletes its prototype after the call.
    virtual void registerPrototype(CDDObject* prototype) = 0;
    // A new value the caller owns; never null.
    virtual CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) = 0;
    // New objects the caller owns.
    virtual CDDBlock* getBlockObject(DDLong context, const CDDDefinition& block) = 0;
    virtual CDDCollection* getCollectionObject(DDLong context, const CDDDefinition& collection) = 0;
    virtual CDDObject* getCollectionMember(DDLong context, CDDCollection* collection, CStrPP memberName) = 0;
    // The sets stay the caller's; the container keeps copies.
    virtual void putTransactionRequestSet(const CDDTransactionRef& ref, CDDDefinitionSet* variables) = 0;
    virtual void putTransactionReplySet(const CDDTransactionRef& ref, CDDDefinitionSet* variables) = 0;
    virtual void putDependentRelations(const CDDDefinition& variable, CDDDefinitionSet* relations) = 0;
};

class HostLog {
public:
    virtual ~HostLog() = default;
    virtual void logMessage(const CStrPP& text) = 0;
};

class HostContext;

// One method run; created by the host, deleted by the module at the run's end.
class MethodServices {
public:
    virtual ~MethodServices() = default;
    virtual void beginMethod(DDLong context, HostContext* host, const CDDDefinition* method, DDLong callArgument) = 0;
    virtual DDLong endMethod() = 0;
    virtual void putMethodResult(DDLong result) = 0;
    virtual void saveValues() = 0;
    virtual bool isAbortPending() = 0;
    virtual void abortMethod(DDLong code) = 0;
    // Takes ownership of the collection.
    virtual void setMethodLocals(CVBCollection* locals) = 0;

    virtual DDLong getActionIntValue() = 0;
    virtual DDLong getIntValue(const CStrPP& variable) = 0;
    virtual bool putIntValue(const CStrPP& variable, int value) = 0;
    virtual DDLong getLongValue(const CStrPP& variable) = 0;
    virtual bool putLongValue(const CStrPP& variable, DDLong value) = 0;
    virtual float getFloatValue(const CStrPP& variable) = 0;
    virtual bool putFloatValue(const CStrPP& variable, float value) = 0;
    virtual DDLong getVariableId(const CStrPP& variable) = 0;
    virtual CStrPP getValueText(DDLong value) = 0;

    virtual int displayMessage(const CStrPP& text, DDLong flags) = 0;
    virtual int displayMessageNoWait(const CStrPP& text, DDLong flags) = 0;
    virtual void delayWithMessage(DDLong seconds, const CStrPP& text, DDLong flags) = 0;
    virtual int editVariableValue(const CStrPP& prompt, DDLong flags, const CStrPP& variable) = 0;
    virtual void sendReadCommand(const CStrPP& command) = 0;
    virtual void sendWriteCommand(const CStrPP& command) = 0;

    // The procedure the host runs when this run aborts, by method name; the answer is advisory.
    virtual bool registerAbortMethod(const CStrPP& method) = 0;
    // Shows the text; the run then ends as aborted, whatever an abort check would say.
    virtual void abortWithMessage(const CStrPP& text) = 0;
    // The current value of the variable whose action started the run, as a long.
    virtual DDLong getActionLongValue() = 0;
};

class HostContext {
public:
    virtual ~HostContext() = default;
    virtual DefinitionContainer* getDefinitionContainer() = 0;
    virtual HostLog* getHostLog() = 0;
    // A new object for one run, owned by the caller.
    virtual MethodServices* createMethodServices(DDLong context) = 0;
};

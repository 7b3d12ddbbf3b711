/*
 * Answers the module's host calls and runs its methods against a value store. ReferenceHost serves
 * the context, container and log calls, recording each in the transcript before answering. It
 * keeps its own copies of prototypes, blocks, collections, transaction sets and dependent
 * relations. A variable's value is its stored value, else the default that variableSource
 * calculates, else the zero of its type. createMethodServices makes a fresh ScriptedMethodServices
 * for each run, which answers prompts and abort checks from the host's RunScript and sends
 * commands through the attached PaDevice, listing read replies in deviceReplies by transcript
 * position.
 */
#include "reference_host.h"

#include <cstdio>

#include "pa_device.h"

namespace refhost {

namespace {

std::string nameOf(const CDDDefinition& d) { return d.getName().str(); }

// Quotes strings so an empty string shows as "" rather than nothing. For example, the string abc
// shows as "abc" with its quotes, an empty variant shows as the word empty, and any other kind
// shows its string form unquoted.
std::string valueText(const CDDCommonVariant& v) {
    using K = CDDCommonVariant::Kind;
    switch (v.kind()) {
    case K::String: return "\"" + v.getString().str() + "\"";
    case K::Empty: return "empty";
    default: return v.getString().str();
    }
}

}  // namespace

// One method run against the host's value store.
class ScriptedMethodServices final : public MethodServices {
public:
    explicit ScriptedMethodServices(ReferenceHost& host) : host_(host) {}

    void beginMethod(DDLong context, HostContext*, const CDDDefinition* method, DDLong callArgument) override {
        record("beginMethod", (method ? nameOf(*method) : std::string("?")) + " context=" + std::to_string(context) +
                                  " argument=" + std::to_string(callArgument));
    }
    // Answers the last value given to putMethodResult, or 0 if the method never put one.
    DDLong endMethod() override {
        record("endMethod", std::to_string(result_));
        return result_;
    }
    void putMethodResult(DDLong result) override {
        result_ = result;
        record("putMethodResult", std::to_string(result));
    }
    void saveValues() override { record("saveValues", ""); }
    // The counter is reset by createMethodServices and incremented before the comparison, so
    // checks count from 1. With abortAtCheck 3, only the third check answers true and later ones
    // answer false. With 0 no check ever matches.
    bool isAbortPending() override {
        const bool pending = ++host_.abortChecks_ == host_.script.abortAtCheck;
        record("isAbortPending", pending ? "true" : "false");
        return pending;
    }
    void abortMethod(DDLong code) override { record("abortMethod", std::to_string(code)); }
    // Takes ownership of the collection and deletes it on return. The locals are recorded as
    // space-separated pairs such as a=1 b="x".
    void setMethodLocals(CVBCollection* locals) override {
        const std::unique_ptr<CVBCollection> owned(locals);
        std::string text;
        for (const auto& [name, value] : owned->items())
            text += (text.empty() ? "" : " ") + name.str() + "=" + valueText(value);
        record("setMethodLocals", text);
    }

    DDLong getActionIntValue() override {
        record("getActionIntValue", "");
        return host_.script.actionValue;
    }
    DDLong getIntValue(const CStrPP& v) override { return read("getIntValue", v).getLong(); }
    bool putIntValue(const CStrPP& v, int value) override { return write("putIntValue", v, CDDCommonVariant(value)); }
    DDLong getLongValue(const CStrPP& v) override { return read("getLongValue", v).getLong(); }
    bool putLongValue(const CStrPP& v, DDLong value) override {
        return write("putLongValue", v, CDDCommonVariant::ofLong(value));
    }
    float getFloatValue(const CStrPP& v) override { return read("getFloatValue", v).getFloat(); }
    bool putFloatValue(const CStrPP& v, float value) override { return write("putFloatValue", v, CDDCommonVariant(value)); }
    // Searches prototypes in registration order and answers the id of the first whose name
    // matches. A name with no registered prototype gets 0.
    DDLong getVariableId(const CStrPP& v) override {
        record("getVariableId", v.str());
        const CDDObject* p = nullptr;
        for (DDLong id : host_.prototypeOrder_)
            if ((p = host_.prototype(id)) && p->getDefinition().getName() == v) return id;
        return 0;
    }
    // A scripted valueText replaces the value's digits for every call.
    CStrPP getValueText(DDLong value) override {
        record("getValueText", std::to_string(value));
        return CStrPP(host_.script.valueText.value_or(std::to_string(value)));
    }
    int displayMessage(const CStrPP& text, DDLong flags) override {
        record("displayMessage", text.str() + " flags=" + std::to_string(flags));
        return nextAnswer();
    }
    int displayMessageNoWait(const CStrPP& text, DDLong flags) override {
        record("displayMessageNoWait", text.str() + " flags=" + std::to_string(flags));
        return 0;
    }
    void delayWithMessage(DDLong seconds, const CStrPP& text, DDLong flags) override {
        record("delayWithMessage", std::to_string(seconds) + " " + text.str() + " flags=" + std::to_string(flags));
    }
    int editVariableValue(const CStrPP& prompt, DDLong flags, const CStrPP& variable) override {
        record("editVariableValue", variable.str() + " " + prompt.str() + " flags=" + std::to_string(flags));
        return nextAnswer();
    }
    // The send is recorded before the command is performed. A failure line therefore follows it,
    // and a reply's position points just past it.
    void sendReadCommand(const CStrPP& command) override {
        record("sendReadCommand", command.str());
        perform(command, ddCommandOperationTypeRead);
    }
    void sendWriteCommand(const CStrPP& command) override {
        record("sendWriteCommand", command.str());
        perform(command, ddCommandOperationTypeWrite);
    }
    bool registerAbortMethod(const CStrPP& method) override {
        record("registerAbortMethod", method.str());
        return true;
    }
    void abortWithMessage(const CStrPP& text) override { record("abortWithMessage", text.str()); }
    DDLong getActionLongValue() override {
        record("getActionLongValue", "");
        return host_.script.actionValue;
    }

private:
    void record(const char* op, std::string detail) { host_.transcript.push_back({op, std::move(detail)}); }
    // A command the device cannot perform leaves one line and changes nothing.
    void perform(const CStrPP& command, enumDDCommandOperationType operation) {
        // Without a device the send line is the only trace of the command.
        if (!host_.device) return;
        const TransferOutcome done = host_.device->perform(command.str(), operation, host_);
        if (!done.ok) {
            record("commandFailed", command.str() + ": " + done.error);
            return;
        }
        // A successful write leaves no reply entry; only reads report values.
        if (operation != ddCommandOperationTypeRead) return;
        std::string values;
        for (const auto& [name, value] : done.values) values += (values.empty() ? "" : " ") + name + "=" + valueText(value);
        // The transcript size is taken after the send was recorded, so position - 1 is that send's
        // index.
        host_.deviceReplies.push_back({host_.transcript.size(), command.str(), std::move(values)});
    }
    // A name that has a registered prototype goes through currentValue (stored value, default,
    // then zero). Any other name gets only its stored value, else integer 0.
    CDDCommonVariant read(const char* op, const CStrPP& name) {
        record(op, name.str());
        for (DDLong id : host_.prototypeOrder_) {
            const CDDObject* p = host_.prototype(id);
            if (p && p->getDefinition().getName() == name) return host_.currentValue(p->getDefinition());
        }
        return host_.storedValue(name.str()).value_or(CDDCommonVariant(0));
    }
    // Keeps values even for names with no prototype. With refusePuts the call is still recorded,
    // but nothing is kept and the put answers false.
    bool write(const char* op, const CStrPP& name, const CDDCommonVariant& value) {
        record(op, name.str() + "=" + valueText(value));
        if (host_.script.refusePuts) return false;
        host_.values_[name.str()] = value;
        return true;
    }
    // Scripted answers are used front first, one per prompt. Once the queue is empty every prompt
    // answers 0.
    int nextAnswer() {
        if (host_.script.answers.empty()) return 0;
        const int a = host_.script.answers.front();
        host_.script.answers.pop_front();
        return a;
    }

    ReferenceHost& host_;
    DDLong result_ = 0;
};

ReferenceHost::ReferenceHost() = default;
ReferenceHost::~ReferenceHost() = default;

DefinitionContainer* ReferenceHost::getDefinitionContainer() {
    transcript.push_back({"getDefinitionContainer", ""});
    return this;
}

HostLog* ReferenceHost::getHostLog() {
    transcript.push_back({"getHostLog", ""});
    return this;
}

// Resetting the counter makes abortAtCheck count within this run only. The caller owns the
// returned object.
MethodServices* ReferenceHost::createMethodServices(DDLong context) {
    transcript.push_back({"createMethodServices", std::to_string(context)});
    abortChecks_ = 0;
    return new ScriptedMethodServices(*this);
}

// Keeps a clone, so the module keeps its own object. Registering the same id again replaces the
// clone but leaves the id at its first place in prototypeOrder_.
void ReferenceHost::registerPrototype(CDDObject* prototype) {
    const DDLong id = prototype->getDefinition().getID();
    transcript.push_back({"registerPrototype", nameOf(prototype->getDefinition())});
    if (!prototypes_.count(id)) prototypeOrder_.push_back(id);
    prototypes_[id].reset(prototype->clone());
}

const CDDObject* ReferenceHost::prototype(DDLong id) const {
    const auto it = prototypes_.find(id);
    return it == prototypes_.end() ? nullptr : it->second.get();
}

std::optional<CDDCommonVariant> ReferenceHost::storedValue(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Every type other than string, float and double, unsigned included, gets integer 0.
CDDCommonVariant zeroOf(enumDDVariableType type) {
    if (type == ddVariableTypeString) return CDDCommonVariant("");
    if (type == ddVariableTypeFloat) return CDDCommonVariant(0.0f);
    if (type == ddVariableTypeDouble) return CDDCommonVariant(0.0);
    return CDDCommonVariant(0);
}

CDDCommonVariant ReferenceHost::currentValue(const CDDDefinition& variable) {
    if (auto v = storedValue(nameOf(variable))) return *v;
    const std::unique_ptr<CDDVariable> calculated = variableSource ? variableSource(variable) : nullptr;
    const CDDType* type = calculated ? calculated->getTypeInfo() : nullptr;
    if (type && type->defaultValue()) return *type->defaultValue();
    // The registered prototype's type is used only when variableSource is unset, supplies nothing,
    // or supplies a variable without type info. If neither gives a type, the value is integer 0.
    if (!type) {
        const auto* proto = dynamic_cast<const CDDVariable*>(prototype(variable.getID()));
        type = proto ? proto->getTypeInfo() : nullptr;
    }
    return zeroOf(type ? type->getCode() : ddVariableTypeInteger);
}

// Each call hands the caller a new variant holding the current value.
CDDCommonVariant* ReferenceHost::getVariableValue(DDLong context, const CDDDefinition& variable) {
    transcript.push_back({"getVariableValue", nameOf(variable) + (context ? " context=" + std::to_string(context) : "")});
    return new CDDCommonVariant(currentValue(variable));
}

// A later put with the same item id replaces the earlier object.
void ReferenceHost::putBlockObject(const CDDBlock& block) { blocks_.insert_or_assign(block.getDefinition().getID(), block); }

void ReferenceHost::putCollectionObject(const CDDCollection& collection) {
    collections_.insert_or_assign(collection.getDefinition().getID(), collection);
}

CDDBlock* ReferenceHost::getBlockObject(DDLong, const CDDDefinition& block) {
    transcript.push_back({"getBlockObject", nameOf(block)});
    const auto it = blocks_.find(block.getID());
    // An id never put yields a new block built from the definition alone.
    return it != blocks_.end() ? new CDDBlock(it->second) : new CDDBlock(block, ddBlockKind0);
}

CDDCollection* ReferenceHost::getCollectionObject(DDLong, const CDDDefinition& collection) {
    transcript.push_back({"getCollectionObject", nameOf(collection)});
    const auto it = collections_.find(collection.getID());
    if (it != collections_.end()) return new CDDCollection(it->second);
    // collectionSource is asked only for ids never put. Its result is not kept, so each request
    // rebuilds the collection.
    if (collectionSource)
        if (std::optional<CDDCollection> built = collectionSource(collection)) return new CDDCollection(*built);
    return new CDDCollection(collection);
}

CDDObject* ReferenceHost::getCollectionMember(DDLong, CDDCollection* collection, CStrPP memberName) {
    transcript.push_back({"getCollectionMember", nameOf(collection->getDefinition()) + "." + memberName.str()});
    // A member whose definition has a registered prototype gets a clone of it; otherwise it gets a
    // bare variable of the member's definition.
    if (CDDMember* m = collection->getMemberSet()->getItem(memberName)) {
        const CDDObject* p = prototype(m->getDefinition().getID());
        if (p) return p->clone();
        return new CDDVariable(m->getDefinition());
    }
    // An unknown member names nothing: an object without an item id.
    return new CDDVariable(CDDDefinition(0, memberName, ddObjectKindVariable));
}

// A later hand-over for the same command replaces the request set, while requestCount records how
// many hand-overs there were.
void ReferenceHost::putTransactionRequestSet(const CDDTransactionRef& ref, CDDDefinitionSet* variables) {
    transcript.push_back({"putTransactionRequestSet", nameOf(ref.getCommand())});
    auto& sets = transactionSets_[ref.getCommand().getID()];
    sets.request = variables->items();
    ++sets.requestCount;
}

// Mirrors the request side: the reply set is replaced each time and replyCount counts the
// hand-overs.
void ReferenceHost::putTransactionReplySet(const CDDTransactionRef& ref, CDDDefinitionSet* variables) {
    transcript.push_back({"putTransactionReplySet", nameOf(ref.getCommand())});
    auto& sets = transactionSets_[ref.getCommand().getID()];
    sets.reply = variables->items();
    ++sets.replyCount;
}

void ReferenceHost::putDependentRelations(const CDDDefinition& variable, CDDDefinitionSet* relations) {
    transcript.push_back({"putDependentRelations", nameOf(variable)});
    // Relations are replaced per variable. The call counter covers all variables, so repeated
    // calls show even though the map keeps only the latest set.
    dependentRelations_[variable.getID()] = relations->items();
    ++dependentRelationCalls_;
}

void ReferenceHost::logMessage(const CStrPP& text) {
    transcript.push_back({"logMessage", text.str()});
    log.push_back(text.str());
}

}  // namespace refhost

// Method attributes and the run protocol every procedure follows.
#include <memory>

#include "items/forms/forms.h"

namespace dtm::forms {

MethodRun::MethodRun(AttributeCalculation& ac, DDLong, CDDMethod*, DDLong, bool suppressAbort, MethodServices* services)
    : ac_(ac), services_(services), suppressAbort_(suppressAbort) {}

// Does nothing when no abort is pending or when the run was started with suppressAbort. Otherwise
// the host is told to abort first, and then MethodAborted unwinds to runMethod, which records -2
// as the method result.
void MethodRun::abortCheck() {
    if (services_->isAbortPending() && !suppressAbort_) {
        services_->abortMethod(0);
        throw MethodAborted{};
    }
}

// Each getter stores the host's answer in statement_ and converts it from there. So statement_
// always holds the answer to the latest host call.
int MethodRun::actionIntValue() {
    statement_ = CDDCommonVariant::ofLong(services_->getActionIntValue());
    return statement_.getInt();
}

DDLong MethodRun::actionLongValue() {
    statement_ = CDDCommonVariant::ofLong(services_->getActionLongValue());
    return statement_.getLong();
}

int MethodRun::intValue(Id variable) {
    statement_ = CDDCommonVariant::ofLong(services_->getIntValue(name(variable)));
    return statement_.getInt();
}

DDLong MethodRun::longValue(Id variable) {
    statement_ = CDDCommonVariant::ofLong(services_->getLongValue(name(variable)));
    return statement_.getLong();
}

// The host's answer is read back as a double and narrowed to float.
float MethodRun::floatValue(Id variable) {
    statement_ = CDDCommonVariant(services_->getFloatValue(name(variable)));
    return static_cast<float>(statement_.getDouble());
}

// The bool is the host's answer to the put. The procedure engine's Put, PutLong and PutFloat steps
// ignore it.
bool MethodRun::putInt(Id variable, int value) {
    statement_ = CDDCommonVariant(services_->putIntValue(name(variable), value));
    return statement_.getBool();
}

bool MethodRun::putLong(Id variable, DDLong value) {
    statement_ = CDDCommonVariant(services_->putLongValue(name(variable), value));
    return statement_.getBool();
}

bool MethodRun::putFloat(Id variable, float value) {
    statement_ = CDDCommonVariant(services_->putFloatValue(name(variable), value));
    return statement_.getBool();
}

CStrPP MethodRun::valueText(DDLong value) {
    statement_ = CDDCommonVariant(services_->getValueText(value));
    return CStrPP(statement_.getCharString());
}

// The locals collection is released to the host before the message is shown, so setMethodLocals
// takes ownership of it. The abort check comes after the host answers: with an abort pending, that
// answer is dropped and MethodAborted is thrown instead.
int MethodRun::displayMessage(const CStrPP& text, std::unique_ptr<CVBCollection> locals) {
    services_->setMethodLocals(locals.release());
    statement_ = CDDCommonVariant(services_->displayMessage(text, 0));
    abortCheck();
    return statement_.getInt();
}

// Hands over no locals and makes no abort check, so a pending abort is noticed only at the next
// statement that checks.
void MethodRun::displayMessageNoWait(const CStrPP& text) { services_->displayMessageNoWait(text, 0); }

void MethodRun::delayWithMessage(const CStrPP& text, std::unique_ptr<CVBCollection> locals) {
    services_->setMethodLocals(locals.release());
    services_->delayWithMessage(1, text, 0);
    abortCheck();
}

int MethodRun::editVariableValue(const CStrPP& prompt, Id variable, std::unique_ptr<CVBCollection> locals) {
    services_->setMethodLocals(locals.release());
    statement_ = CDDCommonVariant(services_->editVariableValue(prompt, 0, name(variable)));
    abortCheck();
    return statement_.getInt();
}

// Unlike the value getters, this one checks for abort after reading. So a statement that merely
// evaluates a variableId operand can end the run.
DDLong MethodRun::variableId(Id variable) {
    statement_ = CDDCommonVariant::ofLong(services_->getVariableId(name(variable)));
    abortCheck();
    return statement_.getLong();
}

void MethodRun::sendRead(Id command) {
    services_->sendReadCommand(name(command));
    abortCheck();
}

void MethodRun::sendWrite(Id command) {
    services_->sendWriteCommand(name(command));
    abortCheck();
}

// No abort check follows registration.
bool MethodRun::registerAbortMethod(Id method) {
    statement_ = CDDCommonVariant(services_->registerAbortMethod(name(method)));
    return statement_.getBool();
}

// Throws whatever suppressAbort says, after the host has been given the text.
void MethodRun::abortWithMessage(const CStrPP& text) {
    services_->abortWithMessage(text);
    throw MethodAborted{};
}

namespace {
// A host operation at the end of a run; its own failure must not keep the run from ending.
template <class Op>
void attempt(Op op) noexcept {
    try {
        op();
    } catch (...) {
    }
}
}  // namespace

// MethodRun keeps the raw services pointer. It stays valid because services is reset only after
// endMethod has run.
DDLong runMethod(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument, bool suppressAbort,
                 const MethodRow& row, TextSlots texts) {
    HostContext& host = answered(ac.host());
    // Owned by the run; released however the run ends. Without one nothing runs.
    std::unique_ptr<MethodServices> services(host.createMethodServices(context));
    answered(services.get());
    MethodRun run(ac, context, method, callArgument, suppressAbort, services.get());
    try {
        services->beginMethod(context, &host, method->getcDefinition(), callArgument);
        runProcedureSteps(run, row, texts);
    } catch (const MethodAborted&) {
        attempt([&] { services->putMethodResult(-2); });
    } catch (...) {
        // Anything else a host operation throws ends the run like an abort.
        attempt([&] { services->putMethodResult(-2); });
    }
    DDLong result = -2;  // when the host cannot answer the end either
    // endMethod runs on every path, normal or aborted. Its answer replaces the -2 only if it
    // returns without throwing.
    attempt([&] { result = services->endMethod(); });
    // The services object is destroyed here, after the host has ended the method and before the
    // result is returned.
    services.reset();
    return result;
}

// The object must really be a CDDMethod, because the static_cast does not check.
CDDObject* calcMethod(AttributeCalculation& ac, DDLong context, CDDObject* object, const MethodRow& row,
                      TextSlots texts) {
    auto* method = static_cast<CDDMethod*>(object);
    method->putLabel(texts.own(MethodLabel, row.label));
    // Help is stored only when the row has it; the label is always stored. Both are kept through
    // the method's text slots.
    if (row.hasHelp) method->putHelp(texts.own(MethodHelp, row.help));
    // The class is reset before the row's bit is set, so the reset cannot clear that bit.
    resetMethodClass(method->getClass());
    method->getClass()->putClassInfo(row.classBit, true);
    method->putAccess(row.access);
    method->putValidity(ac.calcMethodValidity(context, method));
    // Attributes are marked available only after label, class, access and validity are all set.
    method->putAttributesAvailable(true);
    return method;
}

}  // namespace dtm::forms

// The vocabulary of procedure bodies: a flat stream of statements per procedure, run by the
// method engine against the host's method services. A procedure's locals are declared with
// their kind (int, long, float or text), start at 0 or empty, and are handed over, named, before
// every message, delay and entry prompt.
//
//   constexpr ProcStep kCopy[] = {put(Id::target, get(Id::source)), save()};
//   constexpr ProcCondition kDiffers = either(test(local(0), Cmp::Ne, get(Id::a)), test(k(1), Cmp::Eq, get(Id::b)));
//   ... when(kDiffers), put(Id::flag, k(1)), message("..."sv), otherwise(), ..., endWhen(), ...
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "catalogue/item_facts.h"
#include "frame/current_values.h"

namespace dtm::forms {

// What a local holds, and so how the host sees it handed over.
enum class LocalKind : std::uint8_t { Int, Long, Float, Text };

struct ProcLocal {
    std::string_view name;
    LocalKind kind = LocalKind::Int;
    std::uint16_t room = 0;  // text: the characters it holds at most; what does not fit is dropped
};

// A value in a statement: a constant, a local slot, or the variable's host value, read anew
// each time the operand is evaluated.
struct Operand {
    enum Kind : std::uint8_t {
        Constant, Local, Read, ActionLong, ReadLong, ActionInt, Real, ReadFloat, VariableId, ValueText, Text
    } kind = Constant;
    std::int32_t n = 0;  // constant or slot
    Id var{};
    double real = 0;
    std::string_view text;
};

constexpr Operand k(int constant) { return {.kind = Operand::Constant, .n = constant}; }
constexpr Operand local(int slot) { return {.kind = Operand::Local, .n = slot}; }
constexpr Operand get(Id variable) { return {.kind = Operand::Read, .var = variable}; }
// The value of the variable whose action started the procedure (getActionLongValue).
constexpr Operand actionLong() { return {.kind = Operand::ActionLong}; }
// The variable's host value through getLongValue, read anew each time.
constexpr Operand getLong(Id variable) { return {.kind = Operand::ReadLong, .var = variable}; }
// The same value through getActionIntValue.
constexpr Operand actionInt() { return {.kind = Operand::ActionInt}; }
// A double constant: arithmetic with it is done in double.
constexpr Operand real(double constant) { return {.kind = Operand::Real, .real = constant}; }
constexpr Operand getFloat(Id variable) { return {.kind = Operand::ReadFloat, .var = variable}; }
// The host's identifier of the variable (getVariableId); abort check.
constexpr Operand variableId(Id variable) { return {.kind = Operand::VariableId, .var = variable}; }
// The host's text for the variable's int value: getIntValue, then getValueText.
constexpr Operand valueTextOf(Id variable) { return {.kind = Operand::ValueText, .var = variable}; }
constexpr Operand text(std::string_view t) { return {.kind = Operand::Text, .text = t}; }

// left cmp right; the left operand is evaluated first. Numbers compare as numbers, a float
// side makes it a float comparison (not a number compares with nothing).
struct ProcTest {
    Operand left;
    Cmp cmp = Cmp::Eq;
    Operand right;
};

constexpr ProcTest test(Operand left, Cmp cmp, Operand right) { return {left, cmp, right}; }

// Tests joined by or (either) or by and (both), decided left to right: a test whose answer
// can no longer change the result is not evaluated, so its reads do not happen.
struct ProcCondition {
    static constexpr std::size_t kMaxTests = 4;
    std::array<ProcTest, kMaxTests> tests{};
    std::uint8_t count = 0;
    bool any = false;
};

template <class... T>
constexpr ProcCondition either(T... tests) {
    static_assert(sizeof...(T) >= 1 && sizeof...(T) <= ProcCondition::kMaxTests);
    return {.tests = {tests...}, .count = sizeof...(T), .any = true};
}
template <class... T>
constexpr ProcCondition both(T... tests) {
    static_assert(sizeof...(T) >= 1 && sizeof...(T) <= ProcCondition::kMaxTests);
    return {.tests = {tests...}, .count = sizeof...(T), .any = false};
}

// Arithmetic of a let: two ints wrap in 32 bits, a float or double side gives a double; the
// result takes the kind of the local. Into a text local, Plus appends.
enum class Arith : std::uint8_t { None, Plus, Minus, Times };

enum class ProcOp : std::uint8_t {
    Put,               // putIntValue(id, value)
    Let,               // local slot = value, or value arith with
    SendRead,          // sendReadCommand(id); abort check
    SendWrite,         // sendWriteCommand(id); abort check
    Save,              // saveValues()
    RegisterAbort,     // registerAbortMethod(id); no abort check
    Message,           // locals handed over, displayMessage(text, 0); abort check
    AbortWithMessage,  // abortWithMessage(text), then the abort path at once
    When, Otherwise, EndWhen,
    PutFloat,          // putFloatValue(id, value)
    PutLong,           // putLongValue(id, value)
    Discard,           // value evaluated, not kept
    Delay,             // locals handed over, delayWithMessage(1, text, 0); abort check
    EditValue,         // locals handed over, editVariableValue(text, 0, id); abort check
    MessageNoWait,     // displayMessageNoWait(value's text, 0); no locals, no abort check
    Abort,             // the abort path at once, nothing shown
};

struct ProcStep {
    ProcOp op;
    Id id{};
    Operand value{};
    std::int32_t slot = 0;
    std::string_view text;
    const ProcCondition* condition = nullptr;
    Arith arith = Arith::None;
    Operand with{};
};

constexpr ProcStep put(Id variable, Operand value) { return {.op = ProcOp::Put, .id = variable, .value = value}; }
constexpr ProcStep let(int slot, Operand value) { return {.op = ProcOp::Let, .value = value, .slot = slot}; }
// value is evaluated before with.
constexpr ProcStep let(int slot, Operand value, Arith arith, Operand with) {
    return {.op = ProcOp::Let, .value = value, .slot = slot, .arith = arith, .with = with};
}
constexpr ProcStep sendRead(Id command) { return {.op = ProcOp::SendRead, .id = command}; }
constexpr ProcStep sendWrite(Id command) { return {.op = ProcOp::SendWrite, .id = command}; }
constexpr ProcStep save() { return {.op = ProcOp::Save}; }
constexpr ProcStep registerAbort(Id method) { return {.op = ProcOp::RegisterAbort, .id = method}; }
constexpr ProcStep message(std::string_view text) { return {.op = ProcOp::Message, .text = text}; }
constexpr ProcStep abortWithMessage(std::string_view text) { return {.op = ProcOp::AbortWithMessage, .text = text}; }
// Name the condition at namespace scope: when(kCondition).
constexpr ProcStep when(const ProcCondition& c) { return {.op = ProcOp::When, .condition = &c}; }
constexpr ProcStep otherwise() { return {.op = ProcOp::Otherwise}; }
constexpr ProcStep endWhen() { return {.op = ProcOp::EndWhen}; }
// Statement lists written in parts (per block, per instance), run as one.
template <std::size_t... N>
constexpr std::array<ProcStep, (N + ...)> chain(const std::array<ProcStep, N>&... parts) {
    std::array<ProcStep, (N + ...)> out{};
    std::size_t at = 0;
    for (std::span<const ProcStep> part : {std::span<const ProcStep>(parts)...})
        for (const ProcStep& s : part) out[at++] = s;
    return out;
}

constexpr ProcStep putFloat(Id variable, Operand value) {
    return {.op = ProcOp::PutFloat, .id = variable, .value = value};
}
// A float passes unchanged from one variable to another.
constexpr ProcStep copyFloat(Id target, Id source) { return putFloat(target, getFloat(source)); }
constexpr ProcStep putLong(Id variable, Operand value) { return {.op = ProcOp::PutLong, .id = variable, .value = value}; }
constexpr ProcStep discard(Operand value) { return {.op = ProcOp::Discard, .value = value}; }
constexpr ProcStep readFloat(Id variable) { return discard(getFloat(variable)); }
constexpr ProcStep delay(std::string_view text) { return {.op = ProcOp::Delay, .text = text}; }
// The user edits the variable's value.
constexpr ProcStep editValue(std::string_view prompt, Id variable) {
    return {.op = ProcOp::EditValue, .id = variable, .text = prompt};
}
constexpr ProcStep messageNoWait(Operand value) { return {.op = ProcOp::MessageNoWait, .value = value}; }
constexpr ProcStep abortAtOnce() { return {.op = ProcOp::Abort}; }

// Streams many procedures share: a value passes from one variable to another (the action
// value: from the variable that started the procedure), then the values are kept.
template <Id Source, Id Target>
inline constexpr ProcStep kCopyInt[] = {put(Target, get(Source)), save()};
template <Id Source, Id Target>
inline constexpr ProcStep kCopyLong[] = {putLong(Target, getLong(Source)), save()};
template <Id Source, Id Target>
inline constexpr ProcStep kCopyFloat[] = {copyFloat(Target, Source), save()};
template <Id Target>
inline constexpr ProcStep kCopyActionInt[] = {put(Target, actionInt()), save()};
inline constexpr ProcStep kSaveOnly[] = {save()};
template <Id Command>
inline constexpr ProcStep kSendRead[] = {sendRead(Command)};
template <Id Command>
inline constexpr ProcStep kSendWriteAndSave[] = {sendWrite(Command), save()};

// A procedure that cannot be right does not build: balanced when/otherwise/endWhen, statements
// naming items of the right kinds, slots inside the declared locals, text only in text locals.
constexpr bool checkProcedure(std::span<const ProcStep> steps, std::span<const ProcLocal> locals) {
    auto variable = [](Id id) { return facts::kind(id) == ItemKind::Variable; };
    auto slotFits = [&](int slot) { return slot >= 0 && static_cast<std::size_t>(slot) < locals.size(); };
    auto isText = [&](const Operand& o) {
        return o.kind == Operand::Text || o.kind == Operand::ValueText ||
               (o.kind == Operand::Local && locals[static_cast<std::size_t>(o.n)].kind == LocalKind::Text);
    };
    auto operandFits = [&](const Operand& o) {
        switch (o.kind) {
        case Operand::Read:
        case Operand::ReadLong:
        case Operand::ReadFloat:
        case Operand::VariableId:
        case Operand::ValueText: return variable(o.var);
        case Operand::Local: return slotFits(o.n);
        default: return true;
        }
    };
    auto number = [&](const Operand& o) { return operandFits(o) && !isText(o); };
    for (const ProcLocal& l : locals)
        if (l.name.empty() || (l.kind == LocalKind::Text) != (l.room > 0)) return false;
    int depth = 0;
    bool otherwiseSeen[32]{};
    for (const ProcStep& s : steps) {
        switch (s.op) {
        case ProcOp::Put:
        case ProcOp::PutLong:
        case ProcOp::PutFloat:
            if (!variable(s.id) || !number(s.value)) return false;
            break;
        case ProcOp::Let: {
            if (!slotFits(s.slot) || !operandFits(s.value)) return false;
            const bool toText = locals[static_cast<std::size_t>(s.slot)].kind == LocalKind::Text;
            if (s.arith == Arith::None) {
                if (toText != isText(s.value)) return false;
            } else if (toText ? s.arith != Arith::Plus || !isText(s.value) || !operandFits(s.with)
                              : !number(s.value) || !number(s.with)) {
                return false;
            }
            break;
        }
        case ProcOp::Discard:
            if (!operandFits(s.value)) return false;
            break;
        case ProcOp::MessageNoWait:
            if (!operandFits(s.value) || !isText(s.value)) return false;
            break;
        case ProcOp::EditValue:
            if (!variable(s.id)) return false;
            break;
        case ProcOp::SendRead:
            if (!facts::isRead(s.id)) return false;
            break;
        case ProcOp::SendWrite:
            if (!facts::isWrite(s.id)) return false;
            break;
        case ProcOp::RegisterAbort:
            if (facts::kind(s.id) != ItemKind::Method) return false;
            break;
        case ProcOp::When:
            if (!s.condition || s.condition->count == 0 || depth >= 31) return false;
            for (std::size_t i = 0; i < s.condition->count; ++i)
                if (!number(s.condition->tests[i].left) || !number(s.condition->tests[i].right)) return false;
            otherwiseSeen[++depth] = false;
            break;
        case ProcOp::Otherwise:
            if (depth == 0 || otherwiseSeen[depth]) return false;
            otherwiseSeen[depth] = true;
            break;
        case ProcOp::EndWhen:
            if (depth == 0) return false;
            --depth;
            break;
        case ProcOp::Save:
        case ProcOp::Message:
        case ProcOp::AbortWithMessage:
        case ProcOp::Delay:
        case ProcOp::Abort: break;
        }
    }
    return depth == 0;
}

}  // namespace dtm::forms

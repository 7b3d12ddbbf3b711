// The vocabulary of procedure bodies: a flat stream of statements per procedure, run by the
// method engine against the host's method services. Values are ints (getIntValue/putIntValue);
// a procedure's locals are int slots that start at 0 and are handed over, named, before
// every message.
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

// A value in a statement: a constant, a local slot, or the variable's host value, read anew
// each time the operand is evaluated.
struct Operand {
    enum Kind : std::uint8_t { Constant, Local, Read, ActionLong, ReadLong, ActionInt } kind = Constant;
    std::int32_t n = 0;  // constant or slot
    Id var{};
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

// left cmp right; the left operand is evaluated first.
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

enum class ProcOp : std::uint8_t {
    Put,               // putIntValue(id, value)
    Let,               // local slot = value
    SendRead,          // sendReadCommand(id); abort check
    SendWrite,         // sendWriteCommand(id); abort check
    Save,              // saveValues()
    RegisterAbort,     // registerAbortMethod(id); no abort check
    Message,           // locals handed over, displayMessage(text, 0); abort check
    AbortWithMessage,  // abortWithMessage(text), then the abort path at once
    When, Otherwise, EndWhen,
    CopyFloat,         // getFloatValue(value's variable), then putFloatValue(id, that value)
    PutLong,           // putLongValue(id, value)
    ReadFloat,         // getFloatValue(id); the value is not kept
};

struct ProcStep {
    ProcOp op;
    Id id{};
    Operand value{};
    std::int32_t slot = 0;
    std::string_view text;
    const ProcCondition* condition = nullptr;
};

constexpr ProcStep put(Id variable, Operand value) { return {.op = ProcOp::Put, .id = variable, .value = value}; }
constexpr ProcStep let(int slot, Operand value) { return {.op = ProcOp::Let, .value = value, .slot = slot}; }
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

// A float passes unchanged from one variable to another.
constexpr ProcStep copyFloat(Id target, Id source) { return {.op = ProcOp::CopyFloat, .id = target, .value = get(source)}; }
constexpr ProcStep putLong(Id variable, Operand value) { return {.op = ProcOp::PutLong, .id = variable, .value = value}; }
constexpr ProcStep readFloat(Id variable) { return {.op = ProcOp::ReadFloat, .id = variable}; }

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
// naming items of the right kinds, slots inside the declared locals.
constexpr bool checkProcedure(std::span<const ProcStep> steps, std::size_t localCount) {
    auto variable = [](Id id) { return facts::kind(id) == ItemKind::Variable; };
    auto operandFits = [&](const Operand& o) {
        if (o.kind == Operand::Read || o.kind == Operand::ReadLong) return variable(o.var);
        if (o.kind == Operand::Local) return o.n >= 0 && static_cast<std::size_t>(o.n) < localCount;
        return true;
    };
    int depth = 0;
    bool otherwiseSeen[32]{};
    for (const ProcStep& s : steps) {
        switch (s.op) {
        case ProcOp::ReadFloat:
            if (!variable(s.id)) return false;
            break;
        case ProcOp::Put:
        case ProcOp::PutLong:
            if (!variable(s.id) || !operandFits(s.value)) return false;
            break;
        case ProcOp::CopyFloat:
            if (!variable(s.id) || s.value.kind != Operand::Read || !operandFits(s.value)) return false;
            break;
        case ProcOp::Let:
            if (s.slot < 0 || static_cast<std::size_t>(s.slot) >= localCount || !operandFits(s.value)) return false;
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
                if (!operandFits(s.condition->tests[i].left) || !operandFits(s.condition->tests[i].right)) return false;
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
        case ProcOp::AbortWithMessage: break;
        }
    }
    return depth == 0;
}

}  // namespace dtm::forms

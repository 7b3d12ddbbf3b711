// Runs a procedure's statement stream inside the method frame (runMethod): each statement is
// one host operation, with the abort check where MethodRun puts it.
#include <memory>
#include <vector>

#include "items/forms/forms.h"

namespace dtm::forms {

namespace {

// A statement's texts, where it has any: the text it shows, its value's, its second operand's,
// then its condition's tests' (left and right each).
enum StatementText : std::size_t { ShownText, ValueOperand, WithOperand, FirstTestOperand };
// With FirstTestOperand at 3 and four tests of two operands each, a statement gets 3 + 2 * 4 = 11
// text slots.
constexpr std::size_t kStatementTexts = FirstTestOperand + 2 * ProcCondition::kMaxTests;

// These are the ops whose own text field is shown to the user. MessageNoWait is absent because it
// shows an operand's value, not s.text.
constexpr bool showsText(ProcOp op) {
    return op == ProcOp::Message || op == ProcOp::Delay || op == ProcOp::EditValue || op == ProcOp::AbortWithMessage;
}

// Each statement gets either no slots or all kStatementTexts. This keeps the StatementText layout
// the same for every statement that has texts. methodTexts uses it to size the slots.
std::size_t textsOf(const ProcStep& s) {
    const auto isText = [](const Operand& o) { return o.kind == Operand::Text; };
    bool any = showsText(s.op) || isText(s.value) || isText(s.with);
    if (s.condition)
        for (std::size_t i = 0; i < s.condition->count; ++i)
            any = any || isText(s.condition->tests[i].left) || isText(s.condition->tests[i].right);
    return any ? kStatementTexts : 0;
}

class ProcedureRun {
public:
    // locals_ runs parallel to row.locals, index for index. Each entry starts at its kind's zero
    // or at an empty text.
    ProcedureRun(MethodRun& run, const MethodRow& row, TextSlots texts) : run_(run), row_(row), texts_(texts) {
        for (const ProcLocal& l : row.locals) locals_.push_back(start(l.kind));
    }

    // step returns the next statement to run. The same half-open loop runs the whole stream and
    // each branch of a when.
    void run(const ProcStep* p, const ProcStep* end) {
        while (p < end) p = step(p, end);
    }

private:
    static CDDCommonVariant start(LocalKind kind) {
        switch (kind) {
        case LocalKind::Int: return CDDCommonVariant(0);
        case LocalKind::Long: return CDDCommonVariant::ofLong(0);
        case LocalKind::Float: return CDDCommonVariant(0.0f);
        case LocalKind::Text: return CDDCommonVariant("");
        }
        return {};
    }

    // The statement's text number `which` (StatementText).
    const CStrPP& text(const ProcStep& s, std::size_t which, std::string_view what) const {
        // The statement's index is its offset from row_.steps.data(). So s must be an element of
        // row_.steps, which holds for every range run() is given.
        return texts_.text(static_cast<std::size_t>(&s - row_.steps.data()), which, what);
    }

    // An operand of statement s; `which` is the slot of its text.
    CDDCommonVariant value(const ProcStep& s, const Operand& o, std::size_t which) {
        switch (o.kind) {
        case Operand::Constant: return CDDCommonVariant(o.n);
        case Operand::Local: return locals_[static_cast<std::size_t>(o.n)];
        case Operand::Read: return CDDCommonVariant(run_.intValue(o.var));
        case Operand::ActionLong: return CDDCommonVariant::ofLong(run_.actionLongValue());
        case Operand::ReadLong: return CDDCommonVariant::ofLong(run_.longValue(o.var));
        case Operand::ActionInt: return CDDCommonVariant(run_.actionIntValue());
        case Operand::Real: return CDDCommonVariant(o.real);
        case Operand::ReadFloat: return CDDCommonVariant(run_.floatValue(o.var));
        case Operand::VariableId: return CDDCommonVariant::ofLong(run_.variableId(o.var));
        case Operand::ValueText: return CDDCommonVariant(run_.valueText(run_.intValue(o.var)));
        case Operand::Text: return CDDCommonVariant(text(s, which, o.text));
        }
        return {};
    }
    CDDCommonVariant value(const ProcStep& s) { return value(s, s.value, ValueOperand); }

    // The left value is stored before the right is evaluated, because the order in which function
    // arguments are evaluated is unspecified. Test i uses text slots 3 + 2i and 4 + 2i; for
    // example, test 1 uses 5 and 6.
    bool holds(const ProcStep& s, std::size_t test) {
        const ProcTest& t = s.condition->tests[test];
        const CDDCommonVariant left = value(s, t.left, FirstTestOperand + 2 * test);
        return compareValues(left, t.cmp, value(s, t.right, FirstTestOperand + 2 * test + 1));
    }

    // either returns true at its first holding test, and both returns false at its first failing
    // test. Later tests are then never evaluated. If the loop finishes, either has found no test
    // that held, and both has found none that failed.
    bool holds(const ProcStep& s) {
        const ProcCondition& c = *s.condition;
        for (std::size_t i = 0; i < c.count; ++i) {
            const bool h = holds(s, i);
            if (c.any && h) return true;
            if (!c.any && !h) return false;
        }
        return !c.any;
    }

    // The value in the local's kind; a text keeps what fits its room.
    static CDDCommonVariant fitted(const ProcLocal& l, const CDDCommonVariant& v) {
        switch (l.kind) {
        case LocalKind::Int: return CDDCommonVariant(v.getInt());
        case LocalKind::Long: return CDDCommonVariant::ofLong(v.getLong());
        case LocalKind::Float: return CDDCommonVariant(v.getFloat());
        case LocalKind::Text: return CDDCommonVariant(v.getString().Left(l.room));
        }
        return {};
    }

    // with is evaluated after value. For a text local the two values are joined into one string.
    // Whatever the result, it is converted to the slot's kind through fitted.
    void let(const ProcStep& s) {
        const auto slot = static_cast<std::size_t>(s.slot);
        CDDCommonVariant v = value(s, s.value, ValueOperand);
        if (s.arith != Arith::None) {
            const CDDCommonVariant with = value(s, s.with, WithOperand);
            if (row_.locals[slot].kind == LocalKind::Text)
                v = CDDCommonVariant(CStrPP(v.getString().str() + with.getString().str()));
            else if (s.arith == Arith::Plus)
                v = v + with;
            else if (s.arith == Arith::Minus)
                v = v - with;
            else
                v = v * with;
        }
        locals_[slot] = fitted(row_.locals[slot], v);
    }

    // The first step at nesting depth 0 from p that is one of the given ops.
    static const ProcStep* find(const ProcStep* p, const ProcStep* end, ProcOp a, ProcOp b) {
        int depth = 0;
        for (; p < end; ++p) {
            if (depth == 0 && (p->op == a || p->op == b)) return p;
            if (p->op == ProcOp::When) ++depth;
            if (p->op == ProcOp::EndWhen) --depth;
        }
        return end;
    }

    // split is the block's Otherwise or its EndWhen. When there is no Otherwise, endWhen equals
    // split and a failing condition runs nothing. Execution resumes just past the block's EndWhen.
    const ProcStep* runWhen(const ProcStep* p, const ProcStep* end) {
        const bool h = holds(*p);
        const ProcStep* split = find(p + 1, end, ProcOp::Otherwise, ProcOp::EndWhen);
        const ProcStep* endWhen = split->op == ProcOp::Otherwise ? find(split + 1, end, ProcOp::EndWhen, ProcOp::EndWhen)
                                                                 : split;
        if (h)
            run(p + 1, split);
        else if (split != endWhen)
            run(split + 1, endWhen);
        return endWhen + 1;
    }

    // Every local by name in declaration order; the collection passes to the host, and is held
    // until then (making the message's text can run out of memory).
    std::unique_ptr<CVBCollection> locals() const {
        auto collection = std::make_unique<CVBCollection>();
        for (std::size_t i = 0; i < row_.locals.size(); ++i)
            collection->Add(texts_.own(FirstLocalName + i, row_.locals[i].name), locals_[i]);
        return collection;
    }

    // Each case evaluates its operand, with any host reads, before the host operation it feeds.
    // Discard exists only to make those reads and their abort checks happen.
    const ProcStep* step(const ProcStep* p, const ProcStep* end) {
        const ProcStep& s = *p;
        switch (s.op) {
        case ProcOp::Put: {
            const int v = value(s).getInt();
            run_.putInt(s.id, v);
            break;
        }
        case ProcOp::Let: let(s); break;
        case ProcOp::SendRead: run_.sendRead(s.id); break;
        case ProcOp::SendWrite: run_.sendWrite(s.id); break;
        case ProcOp::Save: run_.saveValues(); break;
        case ProcOp::PutFloat: {
            const float v = value(s).getFloat();
            run_.putFloat(s.id, v);
            break;
        }
        case ProcOp::PutLong: {
            const DDLong v = value(s).getLong();
            run_.putLong(s.id, v);
            break;
        }
        case ProcOp::Discard: value(s); break;
        case ProcOp::RegisterAbort: run_.registerAbortMethod(s.id); break;
        case ProcOp::Message: run_.displayMessage(text(s, ShownText, s.text), locals()); break;
        case ProcOp::Delay: run_.delayWithMessage(text(s, ShownText, s.text), locals()); break;
        case ProcOp::EditValue: run_.editVariableValue(text(s, ShownText, s.text), s.id, locals()); break;
        // The text comes from the operand's value, so it is not taken from the statement's text
        // slots.
        case ProcOp::MessageNoWait: run_.displayMessageNoWait(value(s).getString()); break;
        case ProcOp::AbortWithMessage: run_.abortWithMessage(text(s, ShownText, s.text));
        // Throws straight to runMethod's handler, which records -2 as the method result.
        case ProcOp::Abort: throw MethodAborted{};
        // Returns past the block's EndWhen rather than p + 1.
        case ProcOp::When: return runWhen(p, end);
        // Reached only through a malformed stream, which checkProcedure keeps from building.
        case ProcOp::Otherwise:
        case ProcOp::EndWhen: break;
        }
        return p + 1;
    }

    MethodRun& run_;
    const MethodRow& row_;
    TextSlots texts_;
    std::vector<CDDCommonVariant> locals_;
};

}  // namespace

TextSlots methodTexts(const MethodRow& row) {
    // Besides each statement's slots, this reserves room up to FirstLocalName plus the number of
    // locals, where locals() keeps the local names.
    return TextSlots::make(row.steps, textsOf, FirstLocalName + row.locals.size());
}

void runProcedureSteps(MethodRun& run, const MethodRow& row, TextSlots texts) {
    // Runs the whole stream once. A MethodAborted thrown by any step propagates out to runMethod.
    ProcedureRun(run, row, texts).run(row.steps.data(), row.steps.data() + row.steps.size());
}

}  // namespace dtm::forms

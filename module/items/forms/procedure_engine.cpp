// Runs a procedure's statement stream inside the method frame (runMethod): each statement is
// one host operation, with the abort check where MethodRun puts it.
#include <memory>
#include <vector>

#include "items/forms/forms.h"

namespace dtm::forms {

namespace {

class ProcedureRun {
public:
    ProcedureRun(MethodRun& run, const MethodRow& row) : run_(run), row_(row), locals_(row.locals.size(), 0) {}

    void run(const ProcStep* p, const ProcStep* end) {
        while (p < end) p = step(p, end);
    }

private:
    int value(const Operand& o) {
        switch (o.kind) {
        case Operand::Constant: return o.n;
        case Operand::Local: return locals_[static_cast<std::size_t>(o.n)];
        case Operand::Read: return run_.intValue(o.var);
        case Operand::ActionLong: return static_cast<int>(run_.actionLongValue());
        case Operand::ReadLong: return static_cast<int>(run_.longValue(o.var));
        case Operand::ActionInt: return run_.actionIntValue();
        }
        return 0;
    }

    bool holds(const ProcTest& t) {
        const int left = value(t.left);
        const int right = value(t.right);
        switch (t.cmp) {
        case Cmp::Eq: return left == right;
        case Cmp::Ne: return left != right;
        case Cmp::Lt: return left < right;
        case Cmp::Gt: return left > right;
        }
        return false;
    }

    bool holds(const ProcCondition& c) {
        for (std::size_t i = 0; i < c.count; ++i) {
            const bool h = holds(c.tests[i]);
            if (c.any && h) return true;
            if (!c.any && !h) return false;
        }
        return !c.any;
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

    const ProcStep* runWhen(const ProcStep* p, const ProcStep* end) {
        const bool h = holds(*p->condition);
        const ProcStep* split = find(p + 1, end, ProcOp::Otherwise, ProcOp::EndWhen);
        const ProcStep* endWhen = split->op == ProcOp::Otherwise ? find(split + 1, end, ProcOp::EndWhen, ProcOp::EndWhen)
                                                                 : split;
        if (h)
            run(p + 1, split);
        else if (split != endWhen)
            run(split + 1, endWhen);
        return endWhen + 1;
    }

    void message(const ProcStep& s) {
        auto locals = std::make_unique<CVBCollection>();
        for (std::size_t i = 0; i < row_.locals.size(); ++i)
            locals->Add(CStrPP(row_.locals[i]), CDDCommonVariant(locals_[i]));
        run_.displayMessageWithLocals(CStrPP(s.text), locals.release());
    }

    const ProcStep* step(const ProcStep* p, const ProcStep* end) {
        const ProcStep& s = *p;
        switch (s.op) {
        case ProcOp::Put: {
            const int v = value(s.value);
            run_.putInt(s.id, v);
            break;
        }
        case ProcOp::Let: locals_[static_cast<std::size_t>(s.slot)] = value(s.value); break;
        case ProcOp::SendRead: run_.sendRead(s.id); break;
        case ProcOp::SendWrite: run_.sendWrite(s.id); break;
        case ProcOp::Save: run_.saveValues(); break;
        case ProcOp::CopyFloat: {
            const float v = run_.floatValue(s.value.var);
            run_.putFloat(s.id, v);
            break;
        }
        case ProcOp::PutLong: {
            const int v = value(s.value);
            run_.putLong(s.id, v);
            break;
        }
        case ProcOp::ReadFloat: run_.floatValue(s.id); break;
        case ProcOp::RegisterAbort: run_.registerAbortMethod(s.id); break;
        case ProcOp::Message: message(s); break;
        case ProcOp::AbortWithMessage: run_.abortWithMessage(CStrPP(s.text));
        case ProcOp::When: return runWhen(p, end);
        // Reached only through a malformed stream, which checkProcedure keeps from building.
        case ProcOp::Otherwise:
        case ProcOp::EndWhen: break;
        }
        return p + 1;
    }

    MethodRun& run_;
    const MethodRow& row_;
    std::vector<int> locals_;
};

}  // namespace

void runProcedureSteps(MethodRun& run, const MethodRow& row) {
    ProcedureRun(run, row).run(row.steps.data(), row.steps.data() + row.steps.size());
}

}  // namespace dtm::forms

// The analog input blocks and the status-limit procedure their status variables run.
#include "items/analog_input/bind.h"
#include "items/subsystems.h"

namespace dtm::items {

namespace analog_input {

namespace {

using namespace forms;

// Writes a status limit back to OK where its quality is Good (32 or 48); the output limit
// only in MAN. Every block's status variables run the procedure, but its statements name
// analog input block 6's alone: it cannot tell which block's status was edited.
constexpr ProcLocal kStatusLimitLocals[] = {{"quality"sv}, {"targetMode"sv}};
enum : int { kQuality, kTargetMode };
constexpr ProcCondition kQualityGood =
    either(test(local(kQuality), Cmp::Eq, k(32)), test(local(kQuality), Cmp::Eq, k(48)));
constexpr ProcCondition kManual = either(test(local(kTargetMode), Cmp::Eq, k(kModeManual)));

// clang-format off
constexpr ProcStep kSetStatusLimit[] = {
    let(kQuality, get(Id::func6_AI_simulate_status_quality)),
    when(kQualityGood), put(Id::func6_AI_simulate_status_limit, k(0)), endWhen(),
    let(kTargetMode, get(Id::func6_AI_target_mode)),
    let(kQuality, get(Id::func6_AI_out_status_quality)),
    when(kManual), when(kQualityGood), put(Id::func6_AI_out_status_limit, k(0)), endWhen(), endWhen(),
    save(),
};
// clang-format on

constexpr MethodRow kStatusLimitMethod[] = {{.id = kStatusLimitProcedure,
                                             .label = ""sv,
                                             .classBit = ddMethodClass2,
                                             .access = ddAccessTypeOnline,
                                             .steps = kSetStatusLimit,
                                             .locals = kStatusLimitLocals}};

}  // namespace

}  // namespace analog_input

std::vector<ItemBinding> analogInputBlocks() {
    using namespace analog_input;
    std::vector<ItemBinding> out = forms::bindMethods(kStatusLimitMethod);
    for (auto&& block : {
             block12(),
             block13(),
             block14(),
             block15(),
             block5(),
             block6(),
             block1(),
         })
        out.insert(out.end(), block.begin(), block.end());
    return out;
}

}  // namespace dtm::items

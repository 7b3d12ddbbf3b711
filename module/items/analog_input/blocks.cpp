// The analog input blocks and the status-limit procedure their status variables run.
#include "items/analog_input/bind.h"
#include "items/subsystems.h"

namespace dtm::items {

namespace analog_input {

// Writes a status limit back to OK where its quality is Good (32 or 48); the output limit
// only in MAN.
void setStatusLimit(forms::MethodRun& run, const forms::MethodRow&) {
    const StatusVariables& var = kStatusLimitVariables;
    int quality = run.intValue(var.simulateQuality);
    if (quality == 32 || quality == 48) run.putInt(var.simulateLimit, 0);
    const int targetMode = run.intValue(var.targetMode);
    quality = run.intValue(var.outQuality);
    if (targetMode == kModeManual && (quality == 32 || quality == 48)) run.putInt(var.outLimit, 0);
    run.saveValues();
}

namespace {

constexpr forms::MethodRow kStatusLimitMethod[] = {{.id = kStatusLimitProcedure,
                                                    .label = ""sv,
                                                    .classBit = ddMethodClass2,
                                                    .access = ddAccessTypeOnline,
                                                    .body = setStatusLimit}};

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

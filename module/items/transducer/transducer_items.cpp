/*
 * Builds the whole transducer item set by concatenating, in one fixed order, the bindings returned
 * by each group builder declared in transducer_items.h.
 */
#include "items/transducer/transducer_items.h"

#include "items/subsystems.h"

namespace dtm::items {

std::vector<ItemBinding> transducerHeaderAndUnits() {
    using namespace transducer;
    // The order of this list is the order of the returned bindings. A new group builder must be
    // added here to reach this result.
    return concat({blockHeader(), standardParameters(), unitRelations(), flowParameters(), unitsAndLimits(),
                   statusAndSampling(), tabsAndPages(), matrixLabels(), arbitraryUnits(),
                   accessControl(), installationAndPressure(), selectorsAndChannelSync(), flowConditioning(), supervisionAndSimulation(), measuredValues(), referenceDensityAndAdjustment(), coefficientsAndDisplays()});
}

}  // namespace dtm::items

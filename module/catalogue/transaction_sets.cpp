#include "frame/attribute_calculation.h"

namespace dtm {

void AttributeCalculation::registerTransactionSets() {}

}  // namespace dtm

#include "frame/attribute_calculation.h"

namespace dtm {

void AttributeCalculation::registerRelationDependencies() {}

}  // namespace dtm

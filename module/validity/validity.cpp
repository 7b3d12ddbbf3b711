#include "validity/validity.h"

namespace dtm::validity {

bool evaluate(AttributeCalculation&, DDLong, DDLong) { return true; }

}  // namespace dtm::validity

#include "store/ddUtils.h"

#include <limits>

namespace ddUtils {

int32_t ddChangeMark = 0;

int32_t markChg() {
    if (ddChangeMark < std::numeric_limits<int32_t>::max()) ++ddChangeMark;
    return ddChangeMark;
}

}  // namespace ddUtils

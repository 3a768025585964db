#include "calcstate.h"

namespace mirtal {

TCalcState CalcState;

}  // namespace mirtal

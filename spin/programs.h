// The two spin viewers. Each is described in the folder of its name.
#pragma once

#include "spin/viewer/program.h"

namespace spin {

Program Brendasko();  // one field B, S from 0 to 7/2
Program Gastorel();   // two fields Bx and Bz, S from 0 to 3/2

}  // namespace spin

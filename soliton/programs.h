// The three soliton viewers. Each is described in the folder of its name.
#pragma once

#include "soliton/viewer/program.h"

namespace soliton {

Program Quellarin();  // four levels
Program Tervolan();   // three levels
Program Duvessin();   // two levels

}  // namespace soliton

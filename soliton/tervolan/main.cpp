/*
 * Starts the three-level viewer with the description that Tervolan builds.
 */
#include "soliton/programs.h"
#include "soliton/viewer/unit1.h"

int main() { return forms::RunProgram<soliton::TForm1>("Tervolan", soliton::Tervolan()); }

/*
 * Starts the one-field spin viewer with the description that Brendasko builds.
 */
#include "spin/programs.h"
#include "spin/viewer/unit1.h"

int main() { return forms::RunProgram<spin::TForm1>("Brendasko", spin::Brendasko()); }

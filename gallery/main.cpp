/*
 * Runs the gallery's window and passes on the exit code.
 */
#include "gallery/form1.h"

int main() { return forms::RunProgram<gallery::Form1>("Moravine"); }

// The filter's plain reference evaluator of the core tests, compiled into the window tests
// so that conditions written by the editor dialogs are judged by the same reference.
#include "engine/filter/riferimentofiltro.cpp"

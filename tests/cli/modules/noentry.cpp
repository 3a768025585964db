// A shared object under the drawing module's name without its entry point.

extern "C" int mirtalSomethingElse() { return 0; }

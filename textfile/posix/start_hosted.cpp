// The process entry when the program is built on the C library (the sanitizer builds):
// the library's start-up runs first, then the layer's entry as in the plain build.
#include "../errorstop.h"

int main() { textfile::_mainCRTStartup(); }

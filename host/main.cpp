#include "host/host_main.h"

int main(int argc, char** argv) { return pylo::runHost(argc, argv); }

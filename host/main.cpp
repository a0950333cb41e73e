#include "core/util/heap_memory.h"
#include "host/host_main.h"

int main(int argc, char** argv) {
  pylo::setUpHeap();
  return pylo::runHost(argc, argv);
}

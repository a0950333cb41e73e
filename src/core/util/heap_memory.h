#pragma once

namespace pylo {

// How the process's heap is set up, once, before any thread starts: as many arenas as cores
// (one per thread would each keep what a scan freed), and large blocks always mapped on their
// own so that freeing them gives the memory back.
void setUpHeap();

// Gives the memory freed by a big piece of work (a library scan or load) back to the system.
void releaseFreedMemory();

}  // namespace pylo

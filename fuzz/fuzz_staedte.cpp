// Fuzz target for Geodat\staedte.dat.
#include "geo_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzWorldFile(data, size, &TGeoDat::readTowns);
    return 0;
}

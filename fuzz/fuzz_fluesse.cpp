// Fuzz target for Geodat\flüsse.dat.
#include "geo_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzWorldFile(data, size, &TGeoDat::readRivers);
    return 0;
}

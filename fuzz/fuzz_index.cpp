// Fuzz target for Geodat\index.dat.
#include "geo_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzWorldFile(data, size, &TGeoDat::readLandscapes);
    return 0;
}

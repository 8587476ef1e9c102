// Fuzz target for person types (Daten\*.prs): any bytes must load, and persons made from the
// result must render in every form and age mode.
#include "common/random.h"
#include "common/textfile.h"
#include "retorte/persongen.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TPersonenGenerator type;
    const Outcome read = parsePersonType(type, QStringLiteral("Fuzz"),
                                         TextFile::splitLines(TextFile::decode(bytes)));
    // A type read in part is still one that persons are made from.
    static_cast<void>(read);
    const NameTable names;
    RandomSource rng(static_cast<std::uint32_t>(size));
    for (int mode = 0; mode <= 3; ++mode) {
        for (int gender = 0; gender <= 2; ++gender) {
            const TPerson p = generatePerson(type, names, rng, gender, static_cast<AgeMode>(mode));
            renderPerson(type, p, true, true, true);
        }
    }
    return 0;
}

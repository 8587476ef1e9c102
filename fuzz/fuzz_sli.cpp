// Special ability lists (*.sli): what reads is written, and the written bytes read back to the
// same list.
#include "common/textfile.h"
#include "hero/herotypeedit.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList abilities = specialAbilityListLines(Fuzz::bytes(data, size));
    const QByteArray written = TextFile::encodeLines(abilities);
    const QStringList again = specialAbilityListLines(written);
    Fuzz::check(TextFile::encodeLines(again) == written, "a written list reads back the same");
    for (const QString& line : abilities)
        Fuzz::check(!line.contains(u'\n'), "one ability per line");
    return 0;
}

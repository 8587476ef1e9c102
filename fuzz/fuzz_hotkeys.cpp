// tasten.def: never more bindings than the table holds, and each binding answers its own key.
#include "common/hotkeys.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<ttaste> table = hotkeysFromLines(Fuzz::lines(data, size));
    Fuzz::check(table.size() <= kMaxHotkeys, "capacity");
    for (const ttaste& binding : table)
        Fuzz::check(hotkeyMatches(binding, binding.key, binding.modifiers) == (binding.key != 0),
                    "a binding matches its own key");
    return 0;
}

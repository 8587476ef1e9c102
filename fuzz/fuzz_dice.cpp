// Dice expressions ("2W6+3", "W20*2-1") as data files hold them: any text rolls within the
// bounds of dice it may roll, and the same seed rolls the same value.
#include "common/random.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = TextFile::decode(Fuzz::bytes(data, size));
    const std::uint32_t seed = std::uint32_t(size);

    RandomSource source(seed);
    CountingRandom counting(source);
    const std::optional<int> value = rollDice(counting, text);
    Fuzz::check(counting.draws() <= kMaxDicePerExpression, "dice per expression");
    RandomSource again(seed);
    Fuzz::check(rollDice(again, text) == value, "the same seed rolls the same");

    RandomSource termSource(seed);
    CountingRandom termCounting(termSource);
    (void)rollDiceTerm(termCounting, text);
    Fuzz::check(termCounting.draws() <= kMaxDicePerTerm, "dice per term");
    (void)isDiceExpression(text);
    return 0;
}

// The rules catalogs: the first byte of the input chooses which file the rest replaces; the
// other files are the shipped ones. Never more entries than a catalog holds.
#include "fuzzsupport.h"
#include "hero/catalogs.h"

#include <array>

namespace {

const std::array<QString, 7> kFiles = {
    QStringLiteral("talente.dat"),         QStringLiteral("zauber.dat"),
    QStringLiteral("eigene_zauber.dat"),   QStringLiteral("waffen.dat"),
    QStringLiteral("eigene_waffen.dat"),   QStringLiteral("rüstungen.dat"),
    QStringLiteral("eigene_rüstungen.dat")};

QByteArray shipped(const QString& file)
{
    return Fuzz::readFile(QStringLiteral(VELK_SOURCE_DIR "/data/Daten/") + file);
}

// The shipped file, or none for the user's own files.
void restore(const QString& file)
{
    const QString path = Fuzz::base() + QStringLiteral("Daten/") + file;
    if (file.startsWith(u"eigene_"))
        QFile::remove(path);
    else
        Fuzz::writeFile(QStringLiteral("Daten/") + file, shipped(file));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const QString& file : kFiles)
        restore(file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString& file = kFiles[data[0] % kFiles.size()];
    Fuzz::inputFile(QStringLiteral("Daten/") + file, data + 1, size - 1);
    tpfade pfade;
    pfade.basis = Fuzz::base();
    Catalogs catalogs;
    loadCatalogs(catalogs, pfade);
    Fuzz::check(catalogs.spells.size() <= kCatalogSpellCapacity &&
                    catalogs.weapons.size() <= kCatalogWeaponCapacity &&
                    catalogs.armours.size() <= kCatalogArmourCapacity,
                "capacity");
    sortSpells(catalogs.spells, SpellSort::ByDomain);
    restore(file);
    return 0;
}

// The rules catalogs: the first byte of the input chooses which file the rest replaces; the
// other files are the shipped ones, and the user's own files are missing.
// Never more entries than a catalog holds.
#include "fuzzsupport.h"
#include "hero/catalogs.h"

#include <QFileInfo>
#include <QHash>

#include <array>

namespace {

const std::array<QString, 7> kFiles = {
    QStringLiteral("talente.dat"),         QStringLiteral("zauber.dat"),
    QStringLiteral("eigene_zauber.dat"),   QStringLiteral("waffen.dat"),
    QStringLiteral("eigene_waffen.dat"),   QStringLiteral("rüstungen.dat"),
    QStringLiteral("eigene_rüstungen.dat")};

const QHash<QString, CatalogText>& shipped()
{
    static const QHash<QString, CatalogText> files = [] {
        QHash<QString, CatalogText> f;
        for (const QString& file : kFiles) {
            if (!file.startsWith(u"eigene_"))
                f.insert(file,
                         readCatalogText(QStringLiteral(VELK_SOURCE_DIR "/data/Daten/") + file));
        }
        return f;
    }();
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString& chosen = kFiles[data[0] % kFiles.size()];
    const CatalogText input{CatalogText::Read, Fuzz::lines(data + 1, size - 1)};
    tpfade pfade;
    pfade.basis = Fuzz::kBase;
    Catalogs catalogs;
    (void)readCatalogs(catalogs, pfade, [&](const QString& path) {
        const QString file = QFileInfo(path).fileName();
        return file == chosen ? input : shipped().value(file);
    });
    Fuzz::check(catalogs.spells.size() <= kCatalogSpellCapacity &&
                    catalogs.weapons.size() <= kCatalogWeaponCapacity &&
                    catalogs.armours.size() <= kCatalogArmourCapacity,
                "capacity");
    sortSpells(catalogs.spells, SpellSort::ByDomain);
    return 0;
}

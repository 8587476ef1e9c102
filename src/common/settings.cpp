/*
 * Reads and writes the suite's settings file through IniFile. Every load starts from the defaults
 * in SuiteSettings and overrides only the keys that are present and usable. kFolderKeys and
 * visitKeys fix one key order, which the loader, the full save and the changed-keys save all walk,
 * so the changed-keys save can pair old and new values by position. Every save first re-reads the
 * file from disk and stops with the read error when the file is there but unreadable. Otherwise it
 * merges its keys into those lines, so unrelated lines survive. Window positions live in their own
 * section, keyed by window caption.
 */
#include "common/settings.h"

#include "common/inifile.h"
#include "common/paths.h"
#include "common/textfile.h"

#include <array>

namespace {

const QString kPaths = QStringLiteral("Pfade");
const QString kDate = QStringLiteral("Datum");
const QString kTravel = QStringLiteral("Reise");
const QString kTemplates = QStringLiteral("Vorlagen");
const QString kShortList = QStringLiteral("Kurzliste");
const QString kFirst = QStringLiteral("Erster");
const QString kWindows = QStringLiteral("Fenster");

// Pointers to members let this one table drive both the reading loop and the writing loop, so a
// folder key added here is read and written at the same place in the order.
const std::array<FolderKey, 9> kFolderKeys = {{
    {u"Magierakademien", &tpfade::magierakademien},
    {u"Heldentypen", &tpfade::heldentypen},
    {u"Helden", &tpfade::helden},
    {u"Daten", &tpfade::daten},
    {u"Regionalmodifikatoren", &tpfade::regmod},
    {u"Kriegerakademien", &tpfade::kriegerakademien},
    {u"Sonderlisten", &tpfade::sonderlisten},
    {u"Namen", &tpfade::namen},
    {u"Vorlagen", &tpfade::vorlagen},
}};

// Each getter leaves its output untouched when the key is absent, so the caller's defaults
// survive.
class Reader {
public:
    explicit Reader(const IniFile& ini) : m_ini(ini) {}
    void text(const QString& section, const char16_t* key, QString& out) const
    {
        if (auto v = m_ini.value(section, QString::fromUtf16(key)))
            out = *v;
    }
    void integer(const QString& section, const char16_t* key, int& out) const
    {
        // An unparseable value also keeps the previous value: "Tag=abc" leaves day at its default
        // 1.
        if (auto v = m_ini.value(section, QString::fromUtf16(key)))
            out = TextFile::parseInteger(*v).value_or(out);
    }
    void boolean(const QString& section, const char16_t* key, bool& out) const
    {
        // Booleans are stored as integers: "0" gives false, any other integer such as "2" gives
        // true, and a missing or unparseable value keeps the current flag because n starts from
        // it.
        int n = out ? 1 : 0;
        integer(section, key, n);
        out = n != 0;
    }

private:
    const IniFile& m_ini;
};

} // namespace

const std::array<FolderKey, 9>& folderKeys()
{
    return kFolderKeys;
}

QString settingsFilePath(const QString& base)
{
    return suitePath(base, QString(), QStringLiteral("VelkSuite.ini"));
}

SuiteSettings loadSuiteSettings(const QString& base, SettingsScope scope)
{
    return readSuiteSettings(base, scope).value;
}

Loaded<SuiteSettings> readSuiteSettings(const QString& base, SettingsScope scope)
{
    const QString folder = normalizedFolder(base);
    // On a read failure the lines are empty, so the settings below come out as the defaults while
    // the error travels in the outcome.
    const TextFile::FileLines file = TextFile::readFileLines(settingsFilePath(folder));
    return {suiteSettingsFromLines(file.lines, folder, scope), file.outcome};
}

SuiteSettings suiteSettingsFromLines(const QStringList& lines, const QString& base,
                                     SettingsScope scope)
{
    SuiteSettings s;
    // basis is never read from the file; it is always the folder the file was looked for in.
    s.pfade.basis = normalizedFolder(base);
    const IniFile ini = IniFile::fromLines(lines);
    const Reader r(ini);
    for (const auto& f : kFolderKeys)
        r.text(kPaths, f.key, s.pfade.*f.field);
    r.integer(kDate, u"Tag", s.date.day);
    r.integer(kDate, u"Monat", s.date.month);
    r.integer(kDate, u"Jahr", s.date.year);
    r.integer(kTravel, u"Landschaft", s.travelLandscape);
    r.text(kTravel, u"Region", s.region);
    // Print keys are read only for the hero generator, so other programs keep their defaults
    // there.
    if (scope == SettingsScope::HeroGenerator) {
        r.text(kTemplates, u"Vorgabe", s.print.templateName);
        r.text(kTemplates, u"Anzeige", s.print.viewerProgram);
        r.integer(kShortList, u"Ab TAW", s.print.shortListTalentValue);
        r.integer(kShortList, u"Ab ZF", s.print.shortListSpellValue);
        r.boolean(kFirst, u"Start", s.print.firstStart);
    }
    return s;
}

namespace {

// Every key the settings write, in the order they are written: section, key, value.
template <typename Visit> void visitKeys(const SuiteSettings& s, SettingsScope scope, Visit visit)
{
    for (const auto& f : kFolderKeys)
        visit(kPaths, f.key, s.pfade.*f.field);
    visit(kDate, u"Tag", QString::number(s.date.day));
    visit(kDate, u"Monat", QString::number(s.date.month));
    visit(kDate, u"Jahr", QString::number(s.date.year));
    visit(kTravel, u"Landschaft", QString::number(s.travelLandscape));
    visit(kTravel, u"Region", s.region);
    // Scope changes how many keys are visited, so any two walks paired by position must use the
    // same scope.
    if (scope == SettingsScope::HeroGenerator) {
        visit(kTemplates, u"Vorgabe", s.print.templateName);
        visit(kTemplates, u"Anzeige", s.print.viewerProgram);
        visit(kShortList, u"Ab TAW", QString::number(s.print.shortListTalentValue));
        visit(kShortList, u"Ab ZF", QString::number(s.print.shortListSpellValue));
        visit(kFirst, u"Start", s.print.firstStart ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

} // namespace

Outcome saveSuiteSettings(const SuiteSettings& s, SettingsScope scope)
{
    const QString path = settingsFilePath(s.pfade.basis);
    const TextFile::FileLines disk = TextFile::readFileLines(path);
    // A missing file is not an error here: its lines are empty and writeLines creates it. Only a
    // file that exists but cannot be read stops the save, before anything is written.
    if (!disk.outcome)
        return disk.outcome;
    return TextFile::writeLines(path, suiteSettingsLines(disk.lines, s, scope));
}

QStringList suiteSettingsLines(const QStringList& lines, const SuiteSettings& s,
                               SettingsScope scope)
{
    IniFile ini = IniFile::fromLines(lines);
    visitKeys(s, scope, [&ini](const QString& section, const char16_t* key, const QString& value) {
        ini.setValue(section, QString::fromUtf16(key), value);
    });
    return ini.lines();
}

Outcome saveChangedSuiteSettings(const SuiteSettings& s, const SuiteSettings& atStart,
                                 SettingsScope scope)
{
    const QString path = settingsFilePath(s.pfade.basis);
    const TextFile::FileLines disk = TextFile::readFileLines(path);
    if (!disk.outcome)
        return disk.outcome;
    return TextFile::writeLines(path, changedSuiteSettingsLines(disk.lines, s, atStart, scope));
}

QStringList changedSuiteSettingsLines(const QStringList& lines, const SuiteSettings& s,
                                      const SuiteSettings& atStart, SettingsScope scope)
{
    // The values read at start, collected in the same order in which the next walk visits s.
    QStringList before;
    visitKeys(atStart, scope, [&before](const QString&, const char16_t*, const QString& value) {
        before << value;
    });
    IniFile ini = IniFile::fromLines(lines);
    qsizetype i = 0;
    // Pairs each key with before[i] by position. An unchanged key keeps whatever the file holds
    // now: if day went from 1 to 5 and month stayed, "Tag" is written but another program's newer
    // "Monat" stays.
    visitKeys(s, scope, [&](const QString& section, const char16_t* key, const QString& value) {
        const QString name = QString::fromUtf16(key);
        // A key the file lacks gets this program's value, so that the file holds every key.
        if (value != before[i++] || !ini.value(section, name))
            ini.setValue(section, name, value);
    });
    return ini.lines();
}

QPoint parseWindowPosition(const QString& value)
{
    // takeLeadingNumber consumes from a copy: "100 200" gives (100, 200), and a missing or
    // non-numeric part gives 0.
    QString rest = value;
    const int left = TextFile::takeLeadingNumber(rest);
    const int top = TextFile::takeLeadingNumber(rest);
    return {left, top};
}

QPoint loadWindowPosition(const QString& base, const QString& caption)
{
    return windowPositionFromLines(IniFile::load(settingsFilePath(base)).lines(), caption);
}

std::optional<QPoint> storedWindowPosition(const QString& base, const QString& caption)
{
    const std::optional<QString> value =
        IniFile::load(settingsFilePath(base)).value(kWindows, caption);
    if (!value)
        return std::nullopt;
    return parseWindowPosition(*value);
}

QPoint windowPositionFromLines(const QStringList& lines, const QString& caption)
{
    const IniFile ini = IniFile::fromLines(lines);
    // A window without an entry gets "2 2", that is (2, 2).
    return parseWindowPosition(ini.value(kWindows, caption).value_or(QStringLiteral("2 2")));
}

Outcome saveWindowPosition(const QString& base, const QString& caption, QPoint position)
{
    const QString path = settingsFilePath(base);
    const TextFile::FileLines disk = TextFile::readFileLines(path);
    if (!disk.outcome)
        return disk.outcome;
    return TextFile::writeLines(path, windowPositionLines(disk.lines, caption, position));
}

QStringList windowPositionLines(const QStringList& lines, const QString& caption, QPoint position)
{
    IniFile ini = IniFile::fromLines(lines);
    ini.setValue(kWindows, caption,
                 QString::number(position.x()) + u' ' + QString::number(position.y()));
    return ini.lines();
}

/*
 * Builds the hero's language list as "Name digit" texts, where the final digit is the complexity.
 * Rare entries are added only on request, and four of them get a lower complexity when they match
 * the hero's mother tongue. The mother tongue is the first entry of hero.languages. The other two
 * functions both rebuild this list: one strips the digits to offer mother tongues, the other reads
 * back a digit.
 */
#include "hero/languages.h"

QStringList languageList(const THeldentyp& h, bool rare)
{
    const QString motherTongue = h.languages.isEmpty() ? QString() : h.languages.first().name;
    QStringList list;
    // Atak appears only when FF is 12 or more; at FF 11 it is left out.
    if (h.attributes[FF] > 11)
        list << QStringLiteral("Atak 3");
    if (rare)
        list << QStringLiteral("Drachisch 5");
    list << QStringLiteral("Echsisch 6");
    if (rare)
        list << QStringLiteral("Füchsisch 1");
    list << QStringLiteral("Garethi 4") << QStringLiteral("Goblinisch 1")
         << QStringLiteral("Isdira 5") << QStringLiteral("Koboldisch 4")
         << QStringLiteral("Nivesisch 3") << QStringLiteral("Norbardisch (Alaanii) 6")
         << QStringLiteral("Mohisch 2") << QStringLiteral("Orkisch/Ogrisch 1")
         << QStringLiteral("Rogolan 3") << QStringLiteral("Thorwalsch 4")
         << QStringLiteral("Trollisch 3") << QStringLiteral("Tulamidisch (Novadisch) 4")
         << QStringLiteral("Zelemja (Selemisch) 6");
    if (!rare)
        return list;
    // An old language is easier for a speaker of its living form. For example, a hero whose mother
    // tongue is "Isdira" gets "*Altelfisch 3" and any other hero gets "*Altelfisch 7".
    const auto pick = [&motherTongue](const char16_t* tongue, const char16_t* near,
                                      const char16_t* far) {
        return QString::fromUtf16(motherTongue == QString::fromUtf16(tongue) ? near : far);
    };
    list << QStringLiteral("Zhayad 4") << QStringLiteral("*Alt-Güldenländisch 4")
         << pick(u"Isdira", u"*Altelfisch 3", u"*Altelfisch 7")
         << pick(u"Garethi", u"*Bosparano 2", u"*Bosparano 5")
         << pick(u"Rogolan", u"*Angram 1", u"*Angram 4")
         << pick(u"Tulamidisch (Novadisch)", u"*Ur-Tulamidya 3", u"*Ur-Tulamidya 5");
    return list;
}

QStringList motherTongueChoices(const THeldentyp& h)
{
    QStringList choices = languageList(h, false);
    for (QString& text : choices)
        text.chop(2); // the blank and the complexity digit
    return choices;
}

int languageComplexity(const THeldentyp& h, const QString& name)
{
    const QStringList list = languageList(h, true);
    // The search runs backwards, so when several entries contain the name, the last one wins.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        // Every entry ends in one digit, so "Norbardisch (Alaanii) 6" yields 6.
        if (it->contains(name))
            return it->back().digitValue();
    }
    return 0;
}

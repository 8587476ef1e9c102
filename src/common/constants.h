/*
 * Holds the fixed name tables that dates, attributes, bad qualities and directions are shown with.
 * Each table is read with a 1-based number minus one, so the order of its entries decides which
 * name every stored number shows. Tables kept side by side must keep the same length and order.
 */
#pragma once

#include <QString>

#include <array>

// The landscapes of the world, numbered 0..26: the world files, the encounter tables and the
// herb catalog all number them alike.
inline constexpr int kLandscapeCount = 27;

// The shared name tables of the world. Index 0 of each array is entry 1 of the game's tables.
namespace Names {

// Month 13 is the nameless days. dateText reads monthNames[month - 1] only for months 1..13 and
// writes any other month as a number.
inline const std::array<QString, 13> monthNames = {
    QStringLiteral("Praios"),    QStringLiteral("Rondra"),   QStringLiteral("Efferd"),
    QStringLiteral("Travia"),    QStringLiteral("Boron"),    QStringLiteral("Hesinde"),
    QStringLiteral("Firun"),     QStringLiteral("Tsa"),      QStringLiteral("Phex"),
    QStringLiteral("Peraine"),   QStringLiteral("Ingerimm"), QStringLiteral("Rahja"),
    QStringLiteral("Namenloser")};

// Same order as monthNames, one entry per month, so the same month - 1 index picks the matching
// name.
inline const std::array<QString, 13> dwarfMonthNames = {
    QStringLiteral("Sommermond"), QStringLiteral("Hitzemond"), QStringLiteral("Regenmond"),
    QStringLiteral("Weinmond"),   QStringLiteral("Nebelmond"), QStringLiteral("Dunkelmond"),
    QStringLiteral("Frostmond"),  QStringLiteral("Neugeburt"), QStringLiteral("Marktmond"),
    QStringLiteral("Saatmond"),   QStringLiteral("Feuermond"), QStringLiteral("Brautmond"),
    QStringLiteral("Unheilsmond")};

// Indexed by seasonOfMonth(month) - 1: months 3..5 give Herbst, 6..8 Winter, 9..11 Frühling, and
// every other month Sommer.
inline const std::array<QString, 4> seasonNames = {
    QStringLiteral("Frühling"), QStringLiteral("Sommer"), QStringLiteral("Herbst"),
    QStringLiteral("Winter")};

// Indexed by weekdayOf - 1. 1.1.1 Hal, day number 0, falls on Praiostag.
inline const std::array<QString, 7> weekdayNames = {
    QStringLiteral("Praiostag"), QStringLiteral("Rohalstag"), QStringLiteral("Feuertag"),
    QStringLiteral("Wassertag"), QStringLiteral("Windstag"),  QStringLiteral("Erdstag"),
    QStringLiteral("Markttag")};

// Indexed by moonPhaseOf - 1, whose value stays in 1..4 because the orc day is 1..28.
inline const std::array<QString, 4> moonPhaseNames = {
    QStringLiteral("des Helmes"), QStringLiteral("der toten und wiedergeborenen Mada"),
    QStringLiteral("des Kelches"), QStringLiteral("des Rades")};

inline const std::array<QString, 7> attributeNames = {
    QStringLiteral("Mut"),        QStringLiteral("Klugheit"),         QStringLiteral("Intuition"),
    QStringLiteral("Charisma"),   QStringLiteral("Fingerfertigkeit"), QStringLiteral("Gewandtheit"),
    QStringLiteral("Körperkraft")};
// Same order as attributeNames, so one index gives both a name and its abbreviation.
inline const std::array<QString, 7> attributeAbbreviations = {
    QStringLiteral("MU"), QStringLiteral("KL"), QStringLiteral("IN"), QStringLiteral("CH"),
    QStringLiteral("FF"), QStringLiteral("GE"), QStringLiteral("KK")};

inline const std::array<QString, 7> badQualityNames = {
    QStringLiteral("Aberglaube"), QStringLiteral("Höhenangst"), QStringLiteral("Raumangst"),
    QStringLiteral("Totenangst"), QStringLiteral("Neugier"),    QStringLiteral("Goldgier"),
    QStringLiteral("Jähzorn")};
// Same order as badQualityNames, so one index gives both a name and its abbreviation.
inline const std::array<QString, 7> badQualityAbbreviations = {
    QStringLiteral("AG"), QStringLiteral("HA"), QStringLiteral("RA"), QStringLiteral("TA"),
    QStringLiteral("NG"), QStringLiteral("GG"), QStringLiteral("JZ")};

// Clockwise from Nord, so neighbouring indices are neighbouring directions and index + 4 is the
// opposite one.
inline const std::array<QString, 8> compassDirections = {
    QStringLiteral("Nord"),   QStringLiteral("Nordost"), QStringLiteral("Ost"),
    QStringLiteral("Südost"), QStringLiteral("Süd"),     QStringLiteral("Südwest"),
    QStringLiteral("West"),   QStringLiteral("Nordwest")};

} // namespace Names

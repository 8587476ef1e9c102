#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct tgegenstand {
    QString name;
    QString note;  // kept and written back, used by no program
    QString price; // price text
    QString category;
    int weight = 0; // ounces ("Uz")
    bool valuable = false;
    friend bool operator==(const tgegenstand&, const tgegenstand&) = default;
};

struct ItemCatalog {
    QStringList categories; // no duplicates, in file order
    QList<tgegenstand> items;
    QList<int> valuables; // positions of the valuable items, when collected
};

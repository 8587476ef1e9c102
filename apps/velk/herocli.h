#pragma once

// What the hero commands share.
#include "cli.h"

#include "hero/catalogs.h"
#include "hero/hero.h"

// An attribute (MU..KK: 0..6) or bad quality (AG..JZ: 7..13) by its abbreviation, any case;
// -1 for none.
int valueIndex(const QString& name);

// The hero and the hero type as "velk held zeigen" and "velk heldentyp zeigen" print them.
void printHero(QTextStream& out, const THeldentyp& hero);
void printHeroType(QTextStream& out, const TPrototyp& type);
// The rules catalogs of the configured data folder; false after a German error.
bool loadHeroCatalogs(const SuiteSettings& settings, Catalogs& catalogs, CliContext& ctx);
// A hero or hero type file; false after a German error.
bool loadHeroFile(const QString& path, const Catalogs& catalogs, THeldentyp& hero, CliContext& ctx);
bool loadHeroTypeFile(const QString& path, const Catalogs& catalogs, TPrototyp& type,
                      CliContext& ctx);
// Writes the hero file; false after the German error.
bool saveHeroFile(const THeldentyp& hero, const QString& path, CliContext& ctx);

// velk held bearbeiten: the hero sheet's operations as steps (cmd_bearbeiten.cpp).
int runHeroEdit(const CliArgs& args, CliContext& ctx);
QString heroEditHelp();

// velk heldentyp bearbeiten and the tables of heldentyp zeigen (cmd_heldentyp.cpp).
int runHeroTypeEdit(const CliArgs& args, CliContext& ctx);
QString heroTypeEditHelp();
void printHeroTypeTables(QTextStream& out, const TPrototyp& type);

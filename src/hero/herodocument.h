#pragma once

#include "common/outcome.h"
#include "hero/hero.h"
#include "hero/herotype.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>

// The hero being edited with its hero type, the file it came from and whether it has unsaved
// changes. Every page and dialog changes the hero through edit(), so that no change is lost to
// the save question and every view can refresh on heroChanged().
class HeroDocument : public QObject {
    Q_OBJECT
public:
    explicit HeroDocument(QObject* parent = nullptr);
    ~HeroDocument() override;

    const THeldentyp& hero() const { return *m_hero; }
    const TPrototyp& heroType() const { return *m_heroType; }
    // The file name without folder; empty for a hero never saved or loaded.
    const QString& currentFileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }

    // Runs change on the hero, marks the document modified and emits heroChanged; returns
    // what change returns.
    template <class F> decltype(auto) edit(F&& change)
    {
        struct Notify {
            HeroDocument* document;
            ~Notify() { document->heroEdited(); }
        } notify{this};
        return std::forward<F>(change)(*m_hero);
    }
    // The same for the hero type; emits heroTypeChanged.
    template <class F> decltype(auto) editHeroType(F&& change)
    {
        struct Notify {
            HeroDocument* document;
            ~Notify() { document->heroTypeEdited(); }
        } notify{this};
        return std::forward<F>(change)(*m_heroType);
    }

    // A new hero or type as a whole (the creation steps, tests); the modified flag stays as it
    // is, the caller sets it as its step requires.
    void replaceHero(THeldentyp hero);
    void replaceHeroType(TPrototyp type);
    void setFileName(const QString& fileName);
    void setModified(bool modified);

    // Loads a hero file into the hero. A file that cannot be read at all changes nothing and
    // fails. Otherwise the file name becomes that of path, the flag is cleared and the hero
    // keeps what was read; a fault inside the file leaves the fields read until then and is
    // told as a note.
    Outcome load(const QString& path, const TTalente& catalog);
    // Writes the hero; success clears the flag. The file name stays as it is.
    Outcome save(const QString& path);
    // Whether path is the file the last load read only in part (a fault inside it), with no
    // save to it since: saving there would drop what was not read, so the window asks first
    // (common/partlyread.h).
    bool readInPart(const QString& path) const;

Q_SIGNALS:
    void heroChanged();
    void heroTypeChanged();
    void modifiedChanged(bool modified);

private:
    void heroEdited();
    void heroTypeEdited();

    // On the heap: both hold their lists by value.
    std::unique_ptr<THeldentyp> m_hero;
    std::unique_ptr<TPrototyp> m_heroType;
    QString m_fileName;
    QString m_partlyRead; // absolute path of the file last loaded in part; empty when none
    bool m_modified = false;
};

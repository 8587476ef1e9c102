#pragma once

#include "common/outcome.h"
#include "hero/herotype.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>

// The hero type being edited, the name proposed when it is saved and whether it has unsaved
// changes: what the screens of the type editor share. Every screen changes the type through
// edit(), so that no change escapes the save question and every screen can refresh on
// changed().
class HeroTypeDocument : public QObject {
    Q_OBJECT
public:
    explicit HeroTypeDocument(QObject* parent = nullptr);
    ~HeroTypeDocument() override;

    const TPrototyp& type() const { return *m_type; }
    // The file name without folder proposed when saving; empty for a new type.
    const QString& currentFileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }

    // Runs change on the type, marks the document modified and emits changed; returns what
    // change returns.
    template <class F> decltype(auto) edit(F&& change)
    {
        struct Notify {
            HeroTypeDocument* document;
            ~Notify() { document->edited(); }
        } notify{this};
        return std::forward<F>(change)(*m_type);
    }

    // A new type (the defaults): no file name, and modified, since nothing of it is saved.
    void startNew(const TTalente& catalog);
    void setFileName(const QString& fileName);
    // The proposed name follows the type name (the basic values screen does this whenever its
    // name or number fields change).
    void followTypeName();
    void setModified(bool modified);

    // Loads a type file. A file that cannot be read changes nothing and fails; otherwise the
    // file name becomes that of path and the flag is cleared, and a fault inside the file
    // leaves the fields read until then and is told as a note.
    Outcome load(const QString& path, const TTalente& catalog);
    // Writes the type; success clears the flag, failure gives the editor's message.
    Outcome save(const QString& path);

Q_SIGNALS:
    void changed();
    void modifiedChanged(bool modified);

private:
    void edited();

    std::unique_ptr<TPrototyp> m_type;
    QString m_fileName;
    bool m_modified = false;
};

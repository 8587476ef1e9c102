#pragma once

#include "hero/herodocument.h"
#include "hero/heropage.h"
#include "uikit/zapedit.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

// The edit fields of a sheet page, declared as a table and kept in step with the hero document:
//
//   fields.number({u"groesse"_qs, kHeightRange, FieldBinder::member(&THeldentyp::height)});
//   fields.text({u"titel"_qs, &THeldentyp::title});
//
// A text field writes its member on every change. A number field marks the hero changed on
// every change and writes its value when it is left, after the check (correction to the range,
// by default); a value that the check alone changed marks the hero changed as well. Enter moves
// to the next field. refresh() shows the hero without marking anything.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    // Reads a number from the hero, and writes the left field's value through the document.
    using Getter = std::function<int(const THeldentyp&)>;
    using Setter = std::function<void(HeroDocument&, int)>;
    struct Number {
        QString name; // objectName
        FieldRange range;
        Getter get;
        Setter set;
        QString hint;
        TZapEdit::tzapedexit check = TZapEdit::tzecorrect;
    };
    struct Text {
        QString name;
        QString THeldentyp::*member = nullptr;
        QString hint;
    };

    // get and set for a plain int member of the hero (or of its basis).
    template <class M> static std::pair<Getter, Setter> member(M m)
    {
        return {[m](const THeldentyp& h) { return h.*m; },
                [m](HeroDocument& d, int v) { d.edit([m, v](THeldentyp& h) { h.*m = v; }); }};
    }
    static Number number(QString name, FieldRange range, std::pair<Getter, Setter> access,
                         QString hint = {})
    {
        return {std::move(name), range, std::move(access.first), std::move(access.second),
                std::move(hint)};
    }

    // Fields are made as children of parent.
    FieldBinder(HeroDocument& document, QWidget* parent);

    TZapEdit* add(const Number& field);
    TZapEdit* add(const Text& field);

    // Shows every field's value; the field being typed in keeps its text.
    void refresh();
    // Takes over the field that has the focus, as if it were left now (before any action).
    void commitFocused();
    // The field left: checked and written. Returns false for a field not of this table.
    bool commit(TZapEdit* edit);

    TZapEdit* field(const QString& name) const;
    const Text* textOf(const TZapEdit* edit) const;
    QList<TZapEdit*> fields() const { return m_order; }

Q_SIGNALS:
    // After a field was left and written (the page may follow up: titles, dialogs).
    void left(TZapEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZapEdit* makeEdit(const QString& name, const QString& hint);

    HeroDocument& m_document;
    QWidget* m_parent;
    QHash<TZapEdit*, Number> m_numbers;
    QHash<TZapEdit*, Text> m_texts;
    QList<TZapEdit*> m_order;
    bool m_refreshing = false;
};

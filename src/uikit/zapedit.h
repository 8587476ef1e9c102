#pragma once

#include <QLineEdit>

// A one-line edit field that can refuse or correct wrong input when the user leaves it.
// Validity is checked only on leaving, never while typing; a window that never asks for the
// check uses the field as a plain edit field.
class TZapEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(Tzapedkinds Kind READ kind WRITE setKind)
    Q_PROPERTY(tzapedexit Check READ check WRITE setCheck)
    Q_PROPERTY(int Min READ minimum WRITE setMinimum)
    Q_PROPERTY(int Max READ maximum WRITE setMaximum)
    Q_PROPERTY(bool Limited READ isLimited WRITE setLimited)
    Q_PROPERTY(bool BeepOnCorrect READ beepOnCorrect WRITE setBeepOnCorrect)
    Q_PROPERTY(bool checkOnFocusOut READ checkOnFocusOut WRITE setCheckOnFocusOut)

public:
    enum Tzapedkinds { tzetext, tzeint, tzereal, tzedice };
    Q_ENUM(Tzapedkinds)
    enum tzapedexit { tzequiet, tzestay, tzecorrect };
    Q_ENUM(tzapedexit)

    explicit TZapEdit(QWidget* parent = nullptr);

    Tzapedkinds kind() const { return m_kind; }
    void setKind(Tzapedkinds kind) { m_kind = kind; }
    tzapedexit check() const { return m_check; }
    void setCheck(tzapedexit check) { m_check = check; }
    int minimum() const { return m_min; }
    void setMinimum(int min) { m_min = min; }
    int maximum() const { return m_max; }
    void setMaximum(int max) { m_max = max; }
    bool isLimited() const { return m_limited; }
    void setLimited(bool limited) { m_limited = limited; }
    bool beepOnCorrect() const { return m_beepOnCorrect; }
    void setBeepOnCorrect(bool beep) { m_beepOnCorrect = beep; }

    // Windows that want the check when the user leaves the field switch this on; the field
    // then runs checkOnExit itself whenever the focus moves to another control.
    bool checkOnFocusOut() const { return m_checkOnFocusOut; }
    void setCheckOnFocusOut(bool on) { m_checkOnFocusOut = on; }

    bool isValid() const;
    void correct();
    // tzestay takes the focus back from invalid content, tzecorrect corrects it.
    void checkOnExit();

Q_SIGNALS:
    // After correct() has replaced the text, in place of the beep's sound for tests.
    void corrected();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    Tzapedkinds m_kind = tzetext;
    tzapedexit m_check = tzequiet;
    int m_min = 0;
    int m_max = 0;
    bool m_limited = false;
    bool m_beepOnCorrect = true;
    bool m_checkOnFocusOut = false;
};

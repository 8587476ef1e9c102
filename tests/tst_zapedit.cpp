/*
 * Tests an input field, TZapEdit, and a label, TZapLabel. Field rows give a kind (integer, real,
 * dice formula or text), bounds and a text, and check its validity; they also check that the quiet
 * exit check keeps the text and that the correcting one rewrites it and signals only for invalid
 * text. A second field test presses Tab in a shown window to see what leaving the field does.
 * Label tests cover the remembered left-top shade colour, where shades are painted in pixels, the
 * size of empty captions, and when a click counts.
 */
#include "uikit/zapedit.h"
#include "uikit/zaplabel.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

class TstZapEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkOnExit_data();
    void checkOnExit();
    void leavingTheField_data();
    void leavingTheField();
    void shadeLeftTopIsRememberedAndRestored();
    void shadesArePaintedInTheirColours_data();
    void shadesArePaintedInTheirColours();
    void emptyCaptionMeasuresAsBlank();
    void labelClicks();
};

void TstZapEdit::checkOnExit_data()
{
    // Each row sets the kind, the bounds and whether bounds decide validity, then gives the typed
    // text, the expected validity and the text after the correcting exit check.
    QTest::addColumn<TZapEdit::Tzapedkinds>("kind");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("after"); // text after leaving with tzecorrect

    const auto I = TZapEdit::tzeint, R = TZapEdit::tzereal, D = TZapEdit::tzedice,
               T = TZapEdit::tzetext;
    QTest::newRow("int above max") << I << -20 << 18 << true << u"25"_qs << false << u"18"_qs;
    QTest::newRow("int below min") << I << -20 << 18 << true << u"-21"_qs << false << u"-20"_qs;
    QTest::newRow("int letters") << I << -20 << 18 << true << u"abc"_qs << false << u"0"_qs;
    QTest::newRow("int within") << I << -20 << 18 << true << u"-20"_qs << true << u"-20"_qs;
    QTest::newRow("int unlimited") << I << -20 << 18 << false << u"99"_qs << true << u"99"_qs;
    // 3000000000 is above the largest 32-bit int, 2147483647, so it is invalid even without limits
    // and corrects to 0, like unparsable text.
    QTest::newRow("int beyond 32 bits")
        << I << -20 << 18 << false << u"3000000000"_qs << false << u"0"_qs;
    // Correction always applies the bounds, limited or not.
    QTest::newRow("int unlimited letters") << I << 3 << 6 << false << u"x"_qs << false << u"3"_qs;
    // Reals take a comma as decimal separator: 0.5 with a point is invalid and corrects to 0, and
    // 3,25 above the maximum corrects to 3 without a fraction.
    QTest::newRow("real within") << R << 0 << 3 << true << u"2,5"_qs << true << u"2,5"_qs;
    QTest::newRow("real above max") << R << 0 << 3 << true << u"3,25"_qs << false << u"3"_qs;
    QTest::newRow("real point is no comma")
        << R << -1 << 1 << true << u"0.5"_qs << false << u"0"_qs;
    // A valid real stays exactly as typed, with all eleven decimals.
    QTest::newRow("real keeps ten digits")
        << R << 0 << 0 << false << u"1,23456789012"_qs << true << u"1,23456789012"_qs;
    // Dice correction keeps digits, W, and + or - between terms. Leading and trailing operators
    // go, WW shrinks to one W, neighbouring dice get a + between them, and a lowercase w is
    // dropped, so 2w6 becomes 26.
    QTest::newRow("dice messy") << D << 0 << 0 << false << u"+2W6WW8-"_qs << false << u"2W6+W8"_qs;
    QTest::newRow("dice lower case w") << D << 0 << 0 << false << u"2w6"_qs << false << u"26"_qs;
    QTest::newRow("dice two dice") << D << 0 << 0 << false << u"W6W8"_qs << false << u"W6+W8"_qs;
    QTest::newRow("dice three dice")
        << D << 0 << 0 << false << u"W6W8W10"_qs << false << u"W6+W8+W10"_qs;
    QTest::newRow("dice blanks and operators")
        << D << 0 << 0 << false << u"*3 W20 - 2+"_qs << false << u"3W20-2"_qs;
    // Left alone, a doubled operator would stay as invalid as before.
    QTest::newRow("dice doubled operator")
        << D << 0 << 0 << false << u"2+-W6"_qs << false << u"2+W6"_qs;
    // Text of nothing but junk corrects to empty, and empty text is valid, so a dice field may be
    // left blank.
    QTest::newRow("dice only junk") << D << 0 << 0 << false << u"+x-"_qs << false << u""_qs;
    QTest::newRow("dice empty") << D << 0 << 0 << false << u""_qs << true << u""_qs;
    QTest::newRow("dice valid") << D << 0 << 0 << false << u"170+W20+W6"_qs << true
                                << u"170+W20+W6"_qs;
    // A text field accepts anything, even with limited set.
    QTest::newRow("text") << T << 0 << 0 << true << u"+x-"_qs << true << u"+x-"_qs;
}

void TstZapEdit::checkOnExit()
{
    QFETCH(TZapEdit::Tzapedkinds, kind);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, limited);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, after);

    TZapEdit edit;
    edit.setKind(kind);
    edit.setMinimum(min);
    edit.setMaximum(max);
    edit.setLimited(limited);
    // Keeps the corrections silent while the test runs.
    edit.setBeepOnCorrect(false);
    edit.setText(text);
    QCOMPARE(edit.isValid(), valid);

    // The spy is attached before both checks, so its count covers both: the quiet check must emit
    // nothing, and the correcting one must emit once for invalid text.
    QSignalSpy corrected(&edit, &TZapEdit::corrected);
    edit.setCheck(TZapEdit::tzequiet);
    // The quiet check runs first, so the correcting check still sees the original text.
    edit.checkOnExit();
    QCOMPARE(edit.text(), text);
    edit.setCheck(TZapEdit::tzecorrect);
    edit.checkOnExit();
    QCOMPARE(edit.text(), after);
    QCOMPARE(corrected.count(), valid ? 0 : 1);
}

// The field checks itself on focus-out only where the window asks for it.
void TstZapEdit::leavingTheField_data()
{
    // optIn is passed to setCheckOnFocusOut; focusBack says whether the field pulls the focus back
    // after Tab.
    QTest::addColumn<TZapEdit::tzapedexit>("check");
    QTest::addColumn<bool>("optIn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focusBack");
    QTest::addColumn<QString>("after");
    // Only the stay check on an out-of-range value keeps the focus; with valid text, correction or
    // the quiet check, the focus moves on.
    QTest::newRow("stay invalid") << TZapEdit::tzestay << true << u"25"_qs << true << u"25"_qs;
    QTest::newRow("stay valid") << TZapEdit::tzestay << true << u"12"_qs << false << u"12"_qs;
    QTest::newRow("correct") << TZapEdit::tzecorrect << true << u"25"_qs << false << u"18"_qs;
    QTest::newRow("quiet") << TZapEdit::tzequiet << true << u"25"_qs << false << u"25"_qs;
    // With the opt-in off, even the correcting check does nothing on Tab, so 25 stays.
    QTest::newRow("window without check")
        << TZapEdit::tzecorrect << false << u"25"_qs << false << u"25"_qs;
}

void TstZapEdit::leavingTheField()
{
    QFETCH(TZapEdit::tzapedexit, check);
    QFETCH(bool, optIn);
    QFETCH(QString, text);
    QFETCH(bool, focusBack);
    QFETCH(QString, after);

    // The second field gives Tab somewhere to move the focus.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new TZapEdit;
    auto* other = new TZapEdit;
    layout->addWidget(field);
    layout->addWidget(other);
    field->setKind(TZapEdit::tzeint);
    field->setMinimum(-20);
    field->setMaximum(18);
    field->setLimited(true);
    field->setCheck(check);
    field->setBeepOnCorrect(false);
    field->setCheckOnFocusOut(optIn);
    window.show();
    window.activateWindow();
    // Focus only moves in an active window, so the test waits for activation before focusing the
    // field.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->setText(text);

    QTest::keyClick(&window, Qt::Key_Tab);
    QTRY_VERIFY(other->hasFocus());
    // The field takes the focus back by a call queued for when the change has finished; a call
    // queued after it marks that moment.
    bool settled = false;
    QTimer::singleShot(0, &window, [&settled] { settled = true; });
    QTRY_VERIFY(settled);
    QCOMPARE(field->hasFocus(), focusBack);
    QCOMPARE(field->text(), after);
}

void TstZapEdit::shadeLeftTopIsRememberedAndRestored()
{
    TZapLabel label;
    // A new label starts with white and ignores red on the next line, so the fixing flag starts
    // on.
    QCOMPARE(label.shadeLeftTop(), QColor(Qt::white));
    label.setShadeLeftTop(Qt::red); // fixed while AShadeLTSet holds
    QCOMPARE(label.shadeLeftTop(), QColor(Qt::white));

    // With the flag off the setter takes effect; turning the flag back on shows white again
    // without losing red.
    label.setShadeLTSet(false);
    label.setShadeLeftTop(Qt::red);
    label.setShadeLTSet(true);
    QCOMPARE(label.shadeLeftTop(), QColor(Qt::white));
    label.setShadeLTSet(true); // setting it again must not forget red
    label.setShadeLTSet(false);
    QCOMPARE(label.shadeLeftTop(), QColor(Qt::red));
}

namespace {

// The box of the pixels that are clearly the given pure colour.
QRect colourBox(const QImage& image, QRgb colour)
{
    // An empty QRect united with a pixel becomes that pixel, so the box grows to the bounds of all
    // matches and stays empty if none match.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each channel must lie within 39 of the target, so edge pixels blended with the white
            // background drop out; for grey 128, a pixel of 100, 100, 100 still counts.
            if (qAbs(qRed(p) - qRed(colour)) < 40 && qAbs(qGreen(p) - qGreen(colour)) < 40 &&
                qAbs(qBlue(p) - qBlue(colour)) < 40)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

void TstZapEdit::shadesArePaintedInTheirColours_data()
{
    QTest::addColumn<TZapLabel::T3DEffect>("style");
    QTest::addColumn<QPoint>("leftTopShift");     // of the red shade against the text, 0 = none
    QTest::addColumn<QPoint>("rightBottomShift"); // of the blue shade
    QTest::addColumn<bool>("enabled");
    // Normal paints no shade; raised puts red up-left and blue down-right, resit does the reverse,
    // and shadowed paints only blue, 5 right and 5 up.
    QTest::newRow("normal") << TZapLabel::Normal3d << QPoint() << QPoint() << true;
    QTest::newRow("raised") << TZapLabel::Raised3d << QPoint(-1, -1) << QPoint(1, 1) << true;
    QTest::newRow("resit") << TZapLabel::Resit3d << QPoint(1, 1) << QPoint(-1, -1) << true;
    QTest::newRow("shadowed") << TZapLabel::Shadowed3d << QPoint() << QPoint(5, -5) << true;
    // Disabled: the shades stay, the text turns grey although its colour was set to black.
    QTest::newRow("raised disabled")
        << TZapLabel::Raised3d << QPoint(-1, -1) << QPoint(1, 1) << false;
}

void TstZapEdit::shadesArePaintedInTheirColours()
{
    QFETCH(TZapLabel::T3DEffect, style);
    QFETCH(QPoint, leftTopShift);
    QFETCH(QPoint, rightBottomShift);
    QFETCH(bool, enabled);

    // A large bold caption gives solid areas of each colour, well inside the tolerance.
    TZapLabel label(u"IHI"_qs);
    QFont font = label.font();
    font.setPixelSize(40);
    font.setBold(true);
    label.setFont(font);
    QPalette p = label.palette();
    // A white background stays clear of black, grey, red and blue alike.
    p.setColor(QPalette::Window, Qt::white);
    label.setPalette(p);
    label.setTextColor(Qt::black);
    label.setStyle3D(style);
    // The flag is switched off first, since while it holds the red left-top colour would not be
    // taken.
    label.setShadeLTSet(false);
    label.setShadeLeftTop(Qt::red);
    label.setShadeRightBottom(Qt::blue);
    label.setEnabled(enabled);
    // The label is sized to its hint, so the containment check below shows that the hint leaves
    // room for the shades.
    label.resize(label.sizeHint());
    const QImage image = label.grab().toImage();

    // Disabled text is searched for as grey 128, and the next line then requires that no black
    // appears at all.
    const QRect text = colourBox(image, enabled ? qRgb(0, 0, 0) : qRgb(128, 128, 128));
    QVERIFY(!text.isEmpty());
    QCOMPARE(colourBox(image, qRgb(0, 0, 0)).isEmpty(), !enabled);
    QVERIFY(image.rect().contains(text)); // the size hint leaves room for every shade
    const QRect red = colourBox(image, qRgb(255, 0, 0));
    const QRect blue = colourBox(image, qRgb(0, 0, 255));
    // A shade that is absent must leave its colour unused, and a shade that is present must paint
    // it.
    QCOMPARE(red.isEmpty(), leftTopShift.isNull());
    QCOMPARE(blue.isEmpty(), rightBottomShift.isNull());
    // A shade is the text moved by its offset: its outer edges move the same way.
    if (!red.isEmpty()) {
        // Comparing both corners also checks that the shade has the same size as the text.
        QCOMPARE(red.topLeft() - text.topLeft(), leftTopShift);
        QCOMPARE(red.bottomRight() - text.bottomRight(), leftTopShift);
    }
    if (!blue.isEmpty()) {
        QCOMPARE(blue.topLeft() - text.topLeft(), rightBottomShift);
        QCOMPARE(blue.bottomRight() - text.bottomRight(), rightBottomShift);
    }
}

void TstZapEdit::emptyCaptionMeasuresAsBlank()
{
    // The hint of a single space is the reference, and both its sides must be positive.
    const QSize blank = TZapLabel(u" "_qs).sizeHint();
    QVERIFY(blank.height() > 0 && blank.width() > 0);
    // An empty caption and a lone ampersand, which only marks an accelerator, measure the same as
    // the blank.
    QCOMPARE(TZapLabel().sizeHint(), blank);
    QCOMPARE(TZapLabel(u"&"_qs).sizeHint(), blank);
    TZapLabel literal(u"&"_qs);
    literal.setShowAccelChar(false); // a visible ampersand is measured as itself
    QVERIFY(literal.sizeHint().width() > blank.width());
}

void TstZapEdit::labelClicks()
{
    TZapLabel label(u"Los"_qs);
    label.resize(label.sizeHint());
    QSignalSpy clicked(&label, &TZapLabel::clicked);
    // A press and release inside the label counts as one click.
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Pressed on the label but released beside it: no click, as with a button.
    QTest::mousePress(&label, Qt::LeftButton);
    // The release lands outside the label, at (-5, -5).
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TstZapEdit)
#include "tst_zapedit.moc"

// The yardsticks of the start-up benchmark: the least a Qt program does to show a window, and
// with "--text" the least one with a line of text does (that first line loads the fonts).
#include <QApplication>
#include <QLabel>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool text = argc > 1 && qstrcmp(argv[1], "--text") == 0;
    const auto window =
        text ? std::make_unique<QLabel>(QStringLiteral("Velk")) : std::make_unique<QWidget>();
    window->show();
    return QApplication::exec();
}

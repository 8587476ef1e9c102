#pragma once

class QGroupBox;
class QWidget;

// Keyboard rules every window of the suite follows, beyond what Qt does by itself.
namespace KeyboardRules {

// Once per program (the program frame does it; window tests that drive windows by keys may do
// it themselves): Tab or Shift+Tab into a group of radio buttons lands on the checked button, as
// the arrow keys then move the choice; Tab from inside the group leaves it.
void install();

// The Alt letter of the box's title puts the focus on target (Qt's own choice is the child that
// had it last, which may be a read-only area).
void letterFocuses(QGroupBox* box, QWidget* target);

} // namespace KeyboardRules

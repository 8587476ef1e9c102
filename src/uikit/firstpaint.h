#pragma once

#include <functional>

class QWidget;

// Runs work once, right after the window has painted itself for the first time: for what the
// first picture does not need, so that the window is on screen sooner. Nothing runs when the
// window goes before it was ever painted.
void afterFirstPaint(QWidget* window, std::function<void()> work);

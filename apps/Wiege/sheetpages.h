#pragma once

#include "sheetpage.h"

// Makes a page of the hero sheet; null for a page of a later version. Each page adds its line
// in sheetpages.cpp.
std::unique_ptr<TSheetPage> makeSheetPage(TSheetPage::Page page, WiegeState& state,
                                          std::function<void()> closed);
